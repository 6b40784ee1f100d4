#pragma once

#include <QDateEdit>

namespace ladovir {

// A date field whose text is what was typed, as plain text, until it reads as a date: Qt's
// sections would turn "31.02.1990" into another date without a word. A date typed whole, with
// dots or without, is taken at once wherever the cursor or the selection stood; any other text
// is read when the field is left, and is kept as typed where it is no date, for the window to
// say why.
class DateField : public QDateEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DateField)

public:
    DateField(QDate date, QWidget *parent);
    ~DateField() override;

signals:
    // The text was changed by typing.
    void Edited();

protected:
    QValidator::State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the text is other than the date's own.
    [[nodiscard]] bool HoldsTyped() const;
    void Replace(const QString &text, int key);
    void SetText(const QString &text, int cursor);
    // The date the text reads as, set where the field may hold it, the text left as it is.
    void Hold();
    // The date `text` reads as, set where the field may hold it, and its text.
    void Take(const QString &text);

    // What has been typed since the field was last entered, clicked or moved in.
    QString Run;
    // The text before the last edit, for Ctrl+Z to put back; none after Qt's own.
    QString Before;
};

} // namespace ladovir
