/*
 * Turns a panel box's text into GBK bytes for saving; when the box's text_bytes gives nothing, the
 * operator is told which box and which character stopped the save, and the caller gets an empty
 * result. The message finds the first character GBK cannot hold with platform::first_non_gbk, and
 * gives its row only for the multi-line text area.
 */
#include "box_text.h"

#include "console/operator_messages.h"

namespace settings_panel {

namespace {

// A box as the operator knows it: its name without "编辑框" ("比赛名称").
QString box_title(const QWidget* box)
{
    QString name = box->objectName();
    const QString kind = QStringLiteral("编辑框");
    if (name.startsWith(kind))
        name.remove(0, kind.size());
    return name;
}

}  // namespace

QString non_gbk_message(const QWidget* box, const QString& shown, bool multi_line)
{
    QString where = QStringLiteral("“%1”一栏").arg(box_title(box));
    const qsizetype at = platform::first_non_gbk(shown);
    QString what = QStringLiteral("有不能按GBK编码保存的字符");
    if (at >= 0) {
        // A high surrogate followed by another unit is read with it as one character of two UTF-16
        // units; a high surrogate in the last place stands alone.
        const bool pair = shown.at(at).isHighSurrogate() && at + 1 < shown.size();
        const QString character = shown.mid(at, pair ? 2 : 1);
        const char32_t code = pair ? QChar::surrogateToUcs4(shown.at(at), shown.at(at + 1))
                                   : char32_t(shown.at(at).unicode());
        if (multi_line)
            where += QStringLiteral("第%1行").arg(shown.left(at).count(QLatin1Char('\n')) + 1);
        what = QStringLiteral("中的字符“%1”（U+%2）不能按GBK编码保存")
                   .arg(character, QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return where + what + QStringLiteral("，请删去或换掉它后再保存。\n这次没有保存任何内容。");
}

std::optional<platform::Text> text_to_save(const EditBox* box)
{
    auto bytes = box->text_bytes();
    if (!bytes)
        console::tell_operator(non_gbk_message(box, box->text(), false));
    return bytes;
}

std::optional<platform::Text> text_to_save(const TextArea* box)
{
    auto bytes = box->text_bytes();
    if (!bytes)
        console::tell_operator(non_gbk_message(box, box->toPlainText(), true));
    return bytes;
}

}  // namespace settings_panel
