// The settings reader and writer on any file: a value written reads back
// (as one line, without the blanks around it), and no other value of the
// settings changes.
#include "console/contest_files.h"

#include <cstdint>
#include <cstdlib>

using namespace console;

namespace {

const SettingKey kKeys[] = {
    ContestSettings::contest_name,     ContestSettings::organizer,
    ContestSettings::title_font_size,  ContestSettings::subtitle_font_size,
    ContestSettings::rules_font_size,  ContestSettings::question_font_size,
    ContestSettings::answer_font_size, ContestSettings::risk_points_1,
    ContestSettings::risk_points_2,    ContestSettings::risk_points_3,
    ContestSettings::bar_width,        ContestSettings::bar_label_font_size,
    ContestSettings::custom_button_1,  ContestSettings::custom_button_2,
    ContestSettings::skin,
};
constexpr int kKeyCount = int(sizeof kKeys / sizeof kKeys[0]);

Text blanks_trimmed(Text text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // First byte: which key; then the file; the value after the last NUL.
    if (size < 1)
        return 0;
    const SettingKey& key = kKeys[data[0] % kKeyCount];
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype nul = input.lastIndexOf('\0');
    QByteArray file = nul < 0 ? input : input.left(nul);
    const Text value = nul < 0 ? Text("新值") : input.mid(nul + 1);

    Text before[kKeyCount];
    for (int i = 0; i < kKeyCount; ++i)
        before[i] = setting_in(file, kKeys[i].section, kKeys[i].key);
    const QByteArray original = file;
    set_setting_in(file, key.section, key.key, value);

    Text one_line = value;
    one_line.replace('\r', ' ').replace('\n', ' ');
    if (setting_in(file, key.section, key.key) != blanks_trimmed(one_line))
        std::abort();
    for (int i = 0; i < kKeyCount; ++i) {
        const bool same_key = kKeys[i].section == key.section && kKeys[i].key == key.key;
        if (!same_key && setting_in(file, kKeys[i].section, kKeys[i].key) != before[i])
            std::abort();
    }
    // Writing the value that is already there changes no byte.
    QByteArray again = file;
    set_setting_in(again, key.section, key.key, value);
    if (again != file)
        std::abort();
    // Everything before the first line that could hold the key stays.
    const qsizetype header = original.indexOf(platform::gbk(key.section));
    if (header >= 0 && !file.startsWith(original.left(header)))
        std::abort();
    return 0;
}
