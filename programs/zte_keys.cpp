// The keyboard of the text editor: every key with its place and the strings it appends. The
// letters carry their capital and small forms side by side (Ё and ё lie outside the run of the
// other letters). Every character is written as text but the turned commas of Command37, which
// are easily taken for a double quote or two apostrophes: they stay escapes (U+2018).
#include "programs/zte.h"

namespace {

using Kind = ZTE::Key::Kind;
// Most columns step by 1320, so neighbouring keys of this width overlap by 15: "Ё" at 0 reaches
// 1335, while Command1 starts at 1320. A changed width needs the left values of its row changed as
// well, since nothing computes them from it.
constexpr double W = 1335; // the width of a key whose row gives none

// The rows step by 1080, which is the KeyHeight that ZTE::buildLayout gives every key, so each row
// starts exactly where the one above ends (5520 + 1080 = 6600). A new key height means new row
// tops here. The first row starts 15 above the lower edge of Text1 (360 + 5175 = 5535).
constexpr double Row1 = 5520;
constexpr double Row2 = 6600;
constexpr double Row3 = 7680;
// Shares its top with Frame1, which is 2415 wide; that is why the first key of this row starts at
// 2400 and not at 0.
constexpr double Row4 = 8760;
constexpr double Row5 = 9840;
// The last row ends at 10920 + 1080 = 12000, the full height of the screen.
constexpr double Row6 = 10920;

// Names must be unique, because ZTE::key returns the first match. From a name that starts with
// "Command", buildLayout reads the number after it as an index into m_commands (58 slots), so
// "Command34" fills slot 34. The numbers 14, 16, 17, 46, 47, 48 and 55 belong to the menu items,
// made earlier; a key using one would take over its slot. A Case row needs both strings, since the
// lower one is read whenever "Прописные" is off: Command1 gives "!" or "1". Fixed rows leave it
// null because fixedKeyClick reads only upper, and the Clear row has neither.
constexpr ZTE::Key Keys[] = {
    // Symbols.
    {u"Command34", u"{", 0, Row1, 975, Kind::Fixed, u"{", nullptr},
    {u"Command35", u"}", 960, Row1, 1095, Kind::Fixed, u"}", nullptr},
    {u"Command32", u"©", 2040, Row1, W, Kind::Fixed, u"©", nullptr},
    {u"Command33", u"®", 3360, Row1, W, Kind::Fixed, u"®", nullptr},
    {u"Command28", u"™", 4680, Row1, W, Kind::Fixed, u"™", nullptr},
    {u"Command31", u"§", 6000, Row1, W, Kind::Fixed, u"§", nullptr},
    {u"Command36", u"„", 7320, Row1, W, Kind::Fixed, u"„", nullptr},
    {u"Command37", u"\u2018\u2018", 8640, Row1, W, Kind::Fixed, u"\u2018\u2018", nullptr},
    {u"Command38", u"«", 9960, Row1, W, Kind::Fixed, u"«", nullptr},
    {u"Command39", u"»", 11280, Row1, W, Kind::Fixed, u"»", nullptr},
    {u"Command40", u"[", 12600, Row1, W, Kind::Fixed, u"[", nullptr},
    {u"Command41", u"]", 13920, Row1, W, Kind::Fixed, u"]", nullptr},
    {u"Command42", u"љ", 15240, Row1, W, Kind::Fixed, u"љ", nullptr},
    {u"Command43", u"њ", 16560, Row1, W, Kind::Fixed, u"њ", nullptr},
    {u"Command44", u"¶", 17880, Row1, 720, Kind::Fixed, u"¶", nullptr},
    {u"Command45", u"±", 18600, Row1, 720, Kind::Fixed, u"±", nullptr},

    // Digits.
    {u"Ё", u"Ё", 0, Row2, W, Kind::Case, u"Ё", u"ё"},
    {u"Command1", u"1", 1320, Row2, W, Kind::Case, u"!", u"1"},
    {u"Command2", u"2", 2640, Row2, W, Kind::Case, u"@", u"2"},
    {u"Command3", u"3", 3960, Row2, W, Kind::Case, u"№", u"3"},
    {u"Command4", u"4", 5280, Row2, W, Kind::Case, u";", u"4"},
    {u"Command5", u"5", 6600, Row2, W, Kind::Case, u"%", u"5"},
    {u"Command6", u"6", 7920, Row2, W, Kind::Case, u":", u"6"},
    {u"Command7", u"7", 9240, Row2, W, Kind::Case, u"?", u"7"},
    {u"Command8", u"8", 10560, Row2, W, Kind::Case, u"*", u"8"},
    {u"Command9", u"9", 11880, Row2, W, Kind::Case, u"(", u"9"},
    {u"Command10", u"0", 13200, Row2, W, Kind::Case, u")", u"0"},
    {u"Command11", u"_", 14520, Row2, W, Kind::Case, u"_", u"-"},
    {u"Command12", u"+", 15840, Row2, W, Kind::Case, u"+", u"="},
    {u"Command13", u" Backpace", 17160, Row2, 2055, Kind::Clear, nullptr, nullptr},

    // Third row.
    {u"Command56", u"...", 0, Row3, 1030, Kind::Fixed, u"...", nullptr},
    {u"Command57", u"—", 960, Row3, 1030, Kind::Fixed, u"—", nullptr},
    {u"Й", u"Й", 1920, Row3, 1455, Kind::Case, u"Й", u"й"},
    {u"Ц", u"Ц", 3360, Row3, W, Kind::Case, u"Ц", u"ц"},
    {u"У", u"У", 4680, Row3, W, Kind::Case, u"У", u"у"},
    {u"К", u"К", 6000, Row3, W, Kind::Case, u"К", u"к"},
    {u"Е", u"Е", 7320, Row3, W, Kind::Case, u"Е", u"е"},
    {u"Н", u"Н", 8640, Row3, W, Kind::Case, u"Н", u"н"},
    {u"Г", u"Г", 9960, Row3, W, Kind::Case, u"Г", u"г"},
    {u"Ш", u"Ш", 11280, Row3, W, Kind::Case, u"Ш", u"ш"},
    {u"Щ", u"Щ", 12600, Row3, W, Kind::Case, u"Щ", u"щ"},
    {u"З", u"З", 13920, Row3, W, Kind::Case, u"З", u"з"},
    {u"Х", u"Х", 15240, Row3, W, Kind::Case, u"Х", u"х"},
    {u"Ъ", u"Ъ", 16560, Row3, W, Kind::Case, u"Ъ", u"ъ"},
    {u"Command15", u"/ \\", 17880, Row3, W, Kind::Case, u"/", u"\\"},

    // Fourth row (the case frame stands at its left).
    {u"Ф", u"Ф", 2400, Row4, W, Kind::Case, u"Ф", u"ф"},
    {u"Ы", u"Ы", 3720, Row4, W, Kind::Case, u"Ы", u"ы"},
    {u"В", u"В", 5040, Row4, W, Kind::Case, u"В", u"в"},
    {u"А", u"А", 6360, Row4, W, Kind::Case, u"А", u"а"},
    {u"П", u"П", 7680, Row4, W, Kind::Case, u"П", u"п"},
    {u"Р", u"Р", 9000, Row4, W, Kind::Case, u"Р", u"р"},
    {u"О", u"О", 10320, Row4, W, Kind::Case, u"О", u"о"},
    {u"Л", u"Л", 11640, Row4, W, Kind::Case, u"Л", u"л"},
    {u"Д", u"Д", 12960, Row4, W, Kind::Case, u"Д", u"д"},
    {u"Ж", u"Ж", 14280, Row4, W, Kind::Case, u"Ж", u"ж"},
    {u"Э", u"Э", 15600, Row4, W, Kind::Case, u"Э", u"э"},
    {u"Command52", u":-)", 16920, Row4, 770, Kind::Fixed, u":-)", nullptr},
    {u"Command53", u"=)", 17640, Row4, 770, Kind::Fixed, u"=)", nullptr},
    {u"Command54", u":)", 18360, Row4, 1000, Kind::Fixed, u":)", nullptr},

    // Fifth row.
    {u"Command49", u":-(", 0, Row5, 1005, Kind::Fixed, u":-(", nullptr},
    {u"Command50", u"=(", 960, Row5, 1005, Kind::Fixed, u"=(", nullptr},
    {u"Command51", u":(", 1920, Row5, 1125, Kind::Fixed, u":(", nullptr},
    {u"Я", u"Я", 3000, Row5, W, Kind::Case, u"Я", u"я"},
    {u"Ч", u"Ч", 4320, Row5, W, Kind::Case, u"Ч", u"ч"},
    {u"С", u"С", 5640, Row5, W, Kind::Case, u"С", u"с"},
    {u"М", u"М", 6960, Row5, W, Kind::Case, u"М", u"м"},
    {u"И", u"И", 8280, Row5, W, Kind::Case, u"И", u"и"},
    {u"Т", u"Т", 9600, Row5, W, Kind::Case, u"Т", u"т"},
    {u"Ь", u"Ь", 10920, Row5, W, Kind::Case, u"Ь", u"ь"},
    {u"Б", u"Б", 12240, Row5, W, Kind::Case, u"Б", u"б"},
    {u"Ю", u"Ю", 13560, Row5, W, Kind::Case, u"Ю", u"ю"},
    {u"Command18", u", .", 14880, Row5, W, Kind::Case, u",", u"."},
    {u"Command19", u"~ `", 16200, Row5, 3015, Kind::Case, u"~", u"`"},

    // Bottom row with the space bar.
    {u"Command30", u"‰", 0, Row6, 1455, Kind::Fixed, u"‰", nullptr},
    {u"Command29", u"€", 1440, Row6, W, Kind::Fixed, u"€", nullptr},
    {u"Command25", u"$", 2760, Row6, W, Kind::Fixed, u"$", nullptr},
    {u"Command26", u"#", 4080, Row6, W, Kind::Fixed, u"#", nullptr},
    {u"Command20", u"", 5400, Row6, 6135, Kind::Fixed, u" ", nullptr},
    {u"Command27", u"|", 11520, Row6, 1815, Kind::Fixed, u"|", nullptr},
    {u"Command24", u"&", 13320, Row6, 1815, Kind::Fixed, u"&", nullptr},
    {u"Command21", u"<", 15120, Row6, W, Kind::Fixed, u"<", nullptr},
    {u"Command23", u"^", 16440, Row6, W, Kind::Fixed, u"^", nullptr},
    {u"Command22", u">", 17760, Row6, 1460, Kind::Fixed, u">", nullptr},
};

// The groups add up as 16 + 14 + 15 + 14 + 14 + 10. A key added or removed stops the build here;
// besides this number, the hand-written tab order in ZTE::buildLayout has to follow, as it names
// every key.
static_assert(std::size(Keys) == 83);

} // namespace

// buildLayout, connectHandlers and ZTE::key each walk this table separately and match row i with
// m_keys[i], so the order must be the same on every call.
std::span<const ZTE::Key> ZTE::keys() {
    // The span refers to the array itself and copies nothing. The click handlers keep pointers to
    // its rows, so the table must live as long as the program, as a constant at namespace scope
    // does.
    return Keys;
}
