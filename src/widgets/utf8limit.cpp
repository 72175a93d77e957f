#include "utf8limit.h"

#include <QLineEdit>

Utf8LimitValidator::Utf8LimitValidator(int maxBytes, QObject *parent)
    : QValidator(parent), m_maxBytes(maxBytes)
{
}

QValidator::State Utf8LimitValidator::validate(QString &text, int &pos) const
{
    Q_UNUSED(pos)
    return text.toUtf8().size() <= m_maxBytes ? Acceptable : Invalid;
}

void Utf8LimitValidator::fixup(QString &text) const
{
    // Whole characters only: a surrogate pair is never cut in two.
    while (text.toUtf8().size() > m_maxBytes) {
        int cut = text.size() - 1;
        if (cut > 0 && text.at(cut).isLowSurrogate())
            --cut;
        text.truncate(cut);
    }
}

Utf8LimitValidator *Utf8LimitValidator::limit(QLineEdit *edit, int maxBytes)
{
    auto *validator = new Utf8LimitValidator(maxBytes, edit);
    edit->setValidator(validator);
    return validator;
}
