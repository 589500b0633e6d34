// The keyboard of the text editor: every key with its place and the strings it appends. The
// letters carry their capital and small forms side by side (Ё and ё lie outside the run of the
// other letters). Characters outside ASCII are written as escapes.
#include "programs/zte.h"

namespace {

using Kind = ZTE::Key::Kind;
// Most full-width keys stand 1320 apart, so a key of this width reaches 15 into its right
// neighbour and leaves no gap: "©" runs from 2040 to 3375, while "®" starts at 3360. When a width
// changes, the left edges of the keys after it in that row have to move by hand, since every row
// states its own position.
constexpr double W = 1335; // the width of a key whose row gives none

// The tops step by 1080, which equals the KeyHeight that buildLayout gives every key, so the rows
// touch without overlapping: 5520 + 1080 = 6600. A new step needs the same change to KeyHeight.
// The document box ends at 360 + 5175 = 5535, just past this top, so no strip shows between them.
constexpr double Row1 = 5520;
constexpr double Row2 = 6600;
constexpr double Row3 = 7680;
// Frame1 is placed at this same top, 8760, with its own literal in buildLayout, and covers 0 to
// 2415. That is why the first key of this row starts at 2400. Moving the row means moving the
// frame too.
constexpr double Row4 = 8760;
constexpr double Row5 = 9840;
// The last row ends at 10920 + 1080 = 12000, exactly the height of the screen, so a further row
// would not fit below it.
constexpr double Row6 = 10920;

// The name decides how a key is found. For a name starting with "Command", buildLayout reads the
// number after the seventh character and stores the button in that slot of m_commands, so
// "Command34" fills slot 34. Numbers must stay within 1 to 57 and must not reuse 14, 16, 17, 46,
// 47, 48 or 55, which the menu items hold. Letter keys are reached through key() alone, which ends
// the program on an unknown name. A Case row needs both strings, because the lower one is also
// used when neither option is selected: Command1 then appends "1", and "!" only under "Прописные".
constexpr ZTE::Key Keys[] = {
    // Symbols.
    {u"Command34", u"{", 0, Row1, 975, Kind::Fixed, u"{", nullptr},
    {u"Command35", u"}", 960, Row1, 1095, Kind::Fixed, u"}", nullptr},
    {u"Command32", u"\u00A9", 2040, Row1, W, Kind::Fixed, u"\u00A9", nullptr},
    {u"Command33", u"\u00AE", 3360, Row1, W, Kind::Fixed, u"\u00AE", nullptr},
    {u"Command28", u"\u2122", 4680, Row1, W, Kind::Fixed, u"\u2122", nullptr},
    {u"Command31", u"\u00A7", 6000, Row1, W, Kind::Fixed, u"\u00A7", nullptr},
    {u"Command36", u"\u201E", 7320, Row1, W, Kind::Fixed, u"\u201E", nullptr},
    {u"Command37", u"\u2018\u2018", 8640, Row1, W, Kind::Fixed, u"\u2018\u2018", nullptr},
    {u"Command38", u"\u00AB", 9960, Row1, W, Kind::Fixed, u"\u00AB", nullptr},
    {u"Command39", u"\u00BB", 11280, Row1, W, Kind::Fixed, u"\u00BB", nullptr},
    {u"Command40", u"[", 12600, Row1, W, Kind::Fixed, u"[", nullptr},
    {u"Command41", u"]", 13920, Row1, W, Kind::Fixed, u"]", nullptr},
    {u"Command42", u"\u0459", 15240, Row1, W, Kind::Fixed, u"\u0459", nullptr},
    {u"Command43", u"\u045A", 16560, Row1, W, Kind::Fixed, u"\u045A", nullptr},
    {u"Command44", u"\u00B6", 17880, Row1, 720, Kind::Fixed, u"\u00B6", nullptr},
    {u"Command45", u"\u00B1", 18600, Row1, 720, Kind::Fixed, u"\u00B1", nullptr},

    // Digits.
    {u"\u0401", u"\u0401", 0, Row2, W, Kind::Case, u"\u0401", u"\u0451"},
    {u"Command1", u"1", 1320, Row2, W, Kind::Case, u"!", u"1"},
    {u"Command2", u"2", 2640, Row2, W, Kind::Case, u"@", u"2"},
    {u"Command3", u"3", 3960, Row2, W, Kind::Case, u"\u2116", u"3"},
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
    {u"Command57", u"\u2014", 960, Row3, 1030, Kind::Fixed, u"\u2014", nullptr},
    {u"\u0419", u"\u0419", 1920, Row3, 1455, Kind::Case, u"\u0419", u"\u0439"},
    {u"\u0426", u"\u0426", 3360, Row3, W, Kind::Case, u"\u0426", u"\u0446"},
    {u"\u0423", u"\u0423", 4680, Row3, W, Kind::Case, u"\u0423", u"\u0443"},
    {u"\u041A", u"\u041A", 6000, Row3, W, Kind::Case, u"\u041A", u"\u043A"},
    {u"\u0415", u"\u0415", 7320, Row3, W, Kind::Case, u"\u0415", u"\u0435"},
    {u"\u041D", u"\u041D", 8640, Row3, W, Kind::Case, u"\u041D", u"\u043D"},
    {u"\u0413", u"\u0413", 9960, Row3, W, Kind::Case, u"\u0413", u"\u0433"},
    {u"\u0428", u"\u0428", 11280, Row3, W, Kind::Case, u"\u0428", u"\u0448"},
    {u"\u0429", u"\u0429", 12600, Row3, W, Kind::Case, u"\u0429", u"\u0449"},
    {u"\u0417", u"\u0417", 13920, Row3, W, Kind::Case, u"\u0417", u"\u0437"},
    {u"\u0425", u"\u0425", 15240, Row3, W, Kind::Case, u"\u0425", u"\u0445"},
    {u"\u042A", u"\u042A", 16560, Row3, W, Kind::Case, u"\u042A", u"\u044A"},
    {u"Command15", u"/ \\", 17880, Row3, W, Kind::Case, u"/", u"\\"},

    // Fourth row (the case frame stands at its left).
    {u"\u0424", u"\u0424", 2400, Row4, W, Kind::Case, u"\u0424", u"\u0444"},
    {u"\u042B", u"\u042B", 3720, Row4, W, Kind::Case, u"\u042B", u"\u044B"},
    {u"\u0412", u"\u0412", 5040, Row4, W, Kind::Case, u"\u0412", u"\u0432"},
    {u"\u0410", u"\u0410", 6360, Row4, W, Kind::Case, u"\u0410", u"\u0430"},
    {u"\u041F", u"\u041F", 7680, Row4, W, Kind::Case, u"\u041F", u"\u043F"},
    {u"\u0420", u"\u0420", 9000, Row4, W, Kind::Case, u"\u0420", u"\u0440"},
    {u"\u041E", u"\u041E", 10320, Row4, W, Kind::Case, u"\u041E", u"\u043E"},
    {u"\u041B", u"\u041B", 11640, Row4, W, Kind::Case, u"\u041B", u"\u043B"},
    {u"\u0414", u"\u0414", 12960, Row4, W, Kind::Case, u"\u0414", u"\u0434"},
    {u"\u0416", u"\u0416", 14280, Row4, W, Kind::Case, u"\u0416", u"\u0436"},
    {u"\u042D", u"\u042D", 15600, Row4, W, Kind::Case, u"\u042D", u"\u044D"},
    {u"Command52", u":-)", 16920, Row4, 770, Kind::Fixed, u":-)", nullptr},
    {u"Command53", u"=)", 17640, Row4, 770, Kind::Fixed, u"=)", nullptr},
    {u"Command54", u":)", 18360, Row4, 1000, Kind::Fixed, u":)", nullptr},

    // Fifth row.
    {u"Command49", u":-(", 0, Row5, 1005, Kind::Fixed, u":-(", nullptr},
    {u"Command50", u"=(", 960, Row5, 1005, Kind::Fixed, u"=(", nullptr},
    {u"Command51", u":(", 1920, Row5, 1125, Kind::Fixed, u":(", nullptr},
    {u"\u042F", u"\u042F", 3000, Row5, W, Kind::Case, u"\u042F", u"\u044F"},
    {u"\u0427", u"\u0427", 4320, Row5, W, Kind::Case, u"\u0427", u"\u0447"},
    {u"\u0421", u"\u0421", 5640, Row5, W, Kind::Case, u"\u0421", u"\u0441"},
    {u"\u041C", u"\u041C", 6960, Row5, W, Kind::Case, u"\u041C", u"\u043C"},
    {u"\u0418", u"\u0418", 8280, Row5, W, Kind::Case, u"\u0418", u"\u0438"},
    {u"\u0422", u"\u0422", 9600, Row5, W, Kind::Case, u"\u0422", u"\u0442"},
    {u"\u042C", u"\u042C", 10920, Row5, W, Kind::Case, u"\u042C", u"\u044C"},
    {u"\u0411", u"\u0411", 12240, Row5, W, Kind::Case, u"\u0411", u"\u0431"},
    {u"\u042E", u"\u042E", 13560, Row5, W, Kind::Case, u"\u042E", u"\u044E"},
    {u"Command18", u", .", 14880, Row5, W, Kind::Case, u",", u"."},
    {u"Command19", u"~ `", 16200, Row5, 3015, Kind::Case, u"~", u"`"},

    // Bottom row with the space bar.
    {u"Command30", u"\u2030", 0, Row6, 1455, Kind::Fixed, u"\u2030", nullptr},
    {u"Command29", u"\u20AC", 1440, Row6, W, Kind::Fixed, u"\u20AC", nullptr},
    {u"Command25", u"$", 2760, Row6, W, Kind::Fixed, u"$", nullptr},
    {u"Command26", u"#", 4080, Row6, W, Kind::Fixed, u"#", nullptr},
    {u"Command20", u"", 5400, Row6, 6135, Kind::Fixed, u" ", nullptr},
    {u"Command27", u"|", 11520, Row6, 1815, Kind::Fixed, u"|", nullptr},
    {u"Command24", u"&", 13320, Row6, 1815, Kind::Fixed, u"&", nullptr},
    {u"Command21", u"<", 15120, Row6, W, Kind::Fixed, u"<", nullptr},
    {u"Command23", u"^", 16440, Row6, W, Kind::Fixed, u"^", nullptr},
    {u"Command22", u">", 17760, Row6, 1460, Kind::Fixed, u">", nullptr},
};

// The rows add up as 16 + 14 + 15 + 14 + 14 + 10 = 83. A key added or dropped stops the build
// here, a reminder that the tab order in buildLayout lists the keys separately. A repeated name or
// a wrong position passes unnoticed.
static_assert(std::size(Keys) == 83);

} // namespace

// Callers rely on getting the same rows in the same order each time: buildLayout creates the
// buttons in this order, and connectHandlers and key() then match button i with row i by index
// alone.
std::span<const ZTE::Key> ZTE::keys() {
    // The span only refers to the table. The click handlers keep pointers to its rows long after
    // this call, which works because the array lives as long as the program; a table built locally
    // here would leave them dangling.
    return Keys;
}
