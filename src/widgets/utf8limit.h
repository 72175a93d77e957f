#pragma once

#include <QValidator>

class QLineEdit;

// Keeps a line edit's text within the bytes of UTF-8 its store takes: input that would go past
// them is not taken, as a maximum length refuses a character too many (a character count cannot
// say how many bytes a name in CJK or emoji needs).
class Utf8LimitValidator : public QValidator
{
    Q_OBJECT

public:
    Utf8LimitValidator(int maxBytes, QObject *parent);

    int maxBytes() const { return m_maxBytes; }
    State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

    // Sets the validator on `edit` (parented to it) and returns it.
    static Utf8LimitValidator *limit(QLineEdit *edit, int maxBytes);

private:
    int m_maxBytes;
};
