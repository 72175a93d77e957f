"""What the source checks share: each planted file alone in a scratch tree, and the command line."""
import pathlib
import sys
import tempfile


def plants_judged_right(refusals, plants: dict, kept: dict) -> bool:
    """True when `refusals` refuses every file of `plants` and none of `kept` (path -> text).

    Each goes into an empty tree of its own, so a refusal there is the plant's."""
    ok = True
    for rel, body in {**plants, **kept}.items():
        with tempfile.TemporaryDirectory() as scratch:
            plant = pathlib.Path(scratch) / rel
            plant.parent.mkdir(parents=True, exist_ok=True)
            plant.write_text(body, encoding="utf-8")
            refused = bool(refusals(pathlib.Path(scratch)))
        if refused != (rel in plants):
            print(f"self-test: {rel} was {'refused' if refused else 'not refused'}")
            ok = False
    return ok


def run(refusals, self_test) -> int:
    """The checks' command line: <folder> [--self-test]; prints each refusal; 0 when all is well."""
    found = refusals(pathlib.Path(sys.argv[1]))
    print("".join(f"refused: {line}\n" for line in found), end="")
    passed = not found and ("--self-test" not in sys.argv[2:] or self_test())
    return 0 if passed else 1
