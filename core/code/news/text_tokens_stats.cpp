// The statistics tokens of the text engine: one figure of person #1's batting, fielding or pitching scratch
// totals as a count, a count with its noun, or a rate.
//
// A name is the family word, a blank, the statistic's code and optionally
// " word": "batting hr", "batting hr word". The caller fills the player's
// scratch totals (season, game or career) before it asks for the text.
#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "model/player/player.h"
#include "mytools/random_draws.h"
#include "news/text_engine.h"
#include "news/text_tokens.h"

namespace {

// One statistic of a record: a count (with its nouns) or a rate.
template <typename RECORD>
struct STAT {
    // An entry is either a count or a rate. expand_stat() tells them apart by testing rate, so
    // count must be set wherever rate is null; otherwise a null member pointer would be read
    // through. A member pointer names a field without a record, which lets one table serve any
    // player's totals.
    int32_t RECORD::*count = nullptr;
    const char* singular = nullptr;  // null: the count has no word form
    const char* plural = nullptr;    // null: singular + "s"
    double RECORD::*rate = nullptr;
    int32_t decimals = 0;
    double rate_scale = 1.0;
};

// Keyed by views, so a code cut out of a token name is looked up without building a string. A view
// doesn't own its characters, so a key has to outlive its table; the string literals used below
// do.
template <typename RECORD>
using STAT_TABLE = std::unordered_map<std::string_view, STAT<RECORD>>;

// Leaves rate null, which marks the entry as a count. With no plural given, assign_word() adds an
// s to the singular, so "sacrifice fly" needs its plural spelled out.
template <typename RECORD>
STAT<RECORD> count(int32_t RECORD::*field, const char* singular, const char* plural = nullptr) {
    STAT<RECORD> stat;
    stat.count = field;
    stat.singular = singular;
    stat.plural = plural;
    return stat;
}

// Sets no nouns, so expand_stat() passes a request such as "batting avg word" to
// expand_unknown_token().
template <typename RECORD>
STAT<RECORD> rate(double RECORD::*field, int32_t decimals, double scale = 1.0) {
    STAT<RECORD> stat;
    stat.rate = field;
    stat.decimals = decimals;
    stat.rate_scale = scale;
    return stat;
}

// A rate with a fixed number of decimals; a leading "0" goes unless the
// precision is 2 (.312, but 3.45 and 0.50).
void assign_rate(ZIRK_STRING& value, double number, int32_t decimals) {
    // to_chars writes no terminator, so it is given one character less than the array holds and
    // the zero goes where it stopped. It ignores the locale, so the decimal mark is the point that
    // the test on digits[1] needs.
    char digits[64];
    *std::to_chars(digits, digits + sizeof digits - 1, number, std::chars_format::fixed, decimals).ptr = '\0';
    // The test reads the rounded text, not the number: 0.9996 with three decimals has become
    // "1.000" and keeps its first digit, while 0.3124 has become "0.312" and is assigned from the
    // second character on.
    value.assign(decimals != 2 && digits[0] == '0' && digits[1] == '.' ? digits + 1 : digits);
}

// The count with its noun: "no home runs", "1 home run", "30 home runs".
void assign_word(ZIRK_STRING& value, int32_t number, const char* singular, const char* plural) {
    // Zero is worded instead of printed and then takes the plural, since only 1 gets the singular.
    // For 0 with "loss" and "losses" the text grows from "no " to "no losses".
    if (number == 0) {
        value.assign("no ");
    } else {
        value.make_empty();
        append_number_text(value, number);
        value.append(" ");
    }
    if (number == 1) {
        value.append(singular);
    } else if (plural != nullptr) {
        value.append(plural);
    } else {
        value.append(singular);
        value.append("s");
    }
}

// Innings as "182" or "182.1" (outs of the unfinished inning after the point).
void assign_innings(ZIRK_STRING& value, int32_t innings, int32_t outs, const char* word) {
    // The parts are joined as text and outs isn't carried over into innings, so the caller has to
    // pass the outs left after the full innings: 6 and 2 give "6.2", 182 and 0 give "182".
    value.make_empty();
    append_number_text(value, innings);
    if (outs > 0) {
        value.append(".");
        append_number_text(value, outs);
    }
    if (word != nullptr) value.append(word);
}

// Splits "family code[ word]" into the code and the word flag; false when the
// name has no code.
bool split_name(const char* name, size_t family_length, std::string_view& code, bool& word) {
    // Reads the character right after the family word, so name must be at least family_length
    // long. A name that ends there, or runs on without a blank, is refused.
    if (name[family_length] != ' ') return false;
    code = std::string_view(name + family_length + 1);
    // The size has to exceed 5 so that a code remains once the suffix is cut. "hr word" has 7
    // characters and becomes "hr" with word set; a bare "word" is taken for a code and then isn't
    // found in the table.
    word = code.size() > 5 && code.substr(code.size() - 5) == " word";
    if (word) code.remove_suffix(5);
    return !code.empty();
}

// Shared path of the three families: split the name, find the entry, then read the player's record
// through the getter passed as record. Names are checked before the player is looked up, so a bad
// code ends in expand_unknown_token() whether or not there is a player.
template <typename RECORD>
void expand_stat(TEXT_CATEGORY& category, const char* name, size_t family_length,
                 const STAT_TABLE<RECORD>& table, const RECORD& (PLAYER::*record)() const,
                 ZIRK_STRING& value) {
    std::string_view code;
    bool word = false;
    if (!split_name(name, family_length, code, word)) return expand_unknown_token(name, value);
    const auto found = table.find(code);
    if (found == table.end()) return expand_unknown_token(name, value);
    const STAT<RECORD>& stat = found->second;
    if (word && stat.singular == nullptr) return expand_unknown_token(name, value);
    if (stat.rate != nullptr && word) return expand_unknown_token(name, value);
    const PLAYER* player = token_player(category, 1);
    // With no player, value is left as the caller passed it.
    if (player == nullptr) return;
    const RECORD& stats = (player->*record)();
    if (stat.rate != nullptr) return assign_rate(value, stats.*(stat.rate) * stat.rate_scale, stat.decimals);
    const int32_t number = stats.*(stat.count);
    if (!word) {
        value.make_empty();
        append_number_text(value, number);
        return;
    }
    assign_word(value, number, stat.singular, stat.plural);
}

const STAT_TABLE<BATTING_STATS>& batting_table() {
    using B = BATTING_STATS;
    // Built on the first call and reused afterwards. Codes must be unique, as the map keeps one
    // entry per key. A plural is needed wherever adding an s would be wrong: "caught stealing"
    // stays the same for any count.
    static const STAT_TABLE<B> table = {
        {"ab", count<B>(&B::ab, "at-bat")},
        {"avg", rate<B>(&B::avg, 3)},
        {"bb", count<B>(&B::bb, "walk", "walks")},
        {"ci", count<B>(&B::ci, "catcher interference")},
        {"cs", count<B>(&B::cs, "caught stealing", "caught stealing")},
        {"d", count<B>(&B::d, "double")},
        {"ebh", count<B>(&B::ebh, "extra-base hit")},
        {"g", count<B>(&B::g, "game")},
        {"gdp", count<B>(&B::gdp, "grounded into double play")},
        {"gs", count<B>(&B::gs, "game started", "games started")},
        {"h", count<B>(&B::h, "hit")},
        {"hp", count<B>(&B::hp, "hit by pitch", "hit by pitches")},
        {"hr", count<B>(&B::hr, "home run")},
        {"ibb", count<B>(&B::ibb, "intentional walk")},
        {"iso", rate<B>(&B::iso, 3)},
        {"k", count<B>(&B::k, "strikeout")},
        {"obp", rate<B>(&B::obp, 3)},
        {"ops", rate<B>(&B::ops, 3)},
        {"pa", count<B>(&B::pa, "plate appearance")},
        {"pitches", count<B>(&B::pitches_seen, "pitch seen", "pitches seen")},
        {"r", count<B>(&B::r, "run")},
        {"rbi", count<B>(&B::rbi, "run batted in", "runs batted in")},
        {"rc", rate<B>(&B::rc, 2)},
        {"rc27", rate<B>(&B::rc27, 2)},
        {"s", count<B>(&B::s, "single")},
        {"sb", count<B>(&B::sb, "stolen base")},
        {"sbp", rate<B>(&B::sbp, 1)},
        {"sf", count<B>(&B::sf, "sacrifice fly", "sacrifice flies")},
        {"sh", count<B>(&B::sh, "sacrifice hit", "sacrifice hits")},
        {"slg", rate<B>(&B::slg, 3)},
        {"t", count<B>(&B::t, "triple")},
        {"tb", count<B>(&B::tb, "total base")},
        {"vorp", rate<B>(&B::vorp, 1)},
        {"woba", rate<B>(&B::woba, 3)},
    };
    return table;
}

const STAT_TABLE<FIELDING_STATS>& fielding_table() {
    using F = FIELDING_STATS;
    // There is no "ip" entry: innings take two fields, which one STAT can't hold, so
    // expand_fielding_token() deals with them before it comes here.
    static const STAT_TABLE<F> table = {
        {"a", count<F>(&F::a, "assist")},
        {"cera", rate<F>(&F::cera, 2)},
        {"dp", count<F>(&F::dp, "double play")},
        {"e", count<F>(&F::e, "error")},
        {"g", count<F>(&F::g, "game")},
        {"gs", count<F>(&F::gs, "game started", "games started")},
        {"pb", count<F>(&F::pb, "passed ball")},
        {"pct", rate<F>(&F::pct, 3)},
        {"po", count<F>(&F::po, "putout")},
        {"range", rate<F>(&F::range, 2)},
        {"rto", count<F>(&F::rto, "runners thrown out", "runners thrown out")},
        {"rtop", rate<F>(&F::rtop, 2)},
        {"sba", count<F>(&F::sba, "stolen base attempt")},
        {"tc", count<F>(&F::tc, "total chance")},
    };
    return table;
}

const STAT_TABLE<PITCHING_STATS>& pitching_table() {
    using P = PITCHING_STATS;
    // Codes don't carry over between families: "s" counts saves here but singles in the batting
    // table. "svp" is the one entry with a scale: a stored 0.857 is multiplied by 100 and printed
    // as "85.7". The other rates are printed as stored.
    static const STAT_TABLE<P> table = {
        {"ab", count<P>(&P::ab, "at bat")},
        {"avg", rate<P>(&P::avg, 3)},
        {"babip", rate<P>(&P::babip, 3)},
        {"bb", count<P>(&P::bb, "walk", "walks")},
        {"bb9", rate<P>(&P::bb9, 2)},
        {"bf", count<P>(&P::bf, "batter faced", "batters faced")},
        {"bk", count<P>(&P::bk, "balk")},
        {"bs", count<P>(&P::bs, "blown save")},
        {"bsvp", rate<P>(&P::bsvp, 1)},
        {"cg", count<P>(&P::cg, "complete game")},
        {"cs", count<P>(&P::cs, "caught stealing", "caught stealing")},
        {"da", count<P>(&P::da, "double")},
        {"dp", count<P>(&P::dp, "double play")},
        {"er", count<P>(&P::er, "earned run")},
        {"era", rate<P>(&P::era, 2)},
        {"fb", count<P>(&P::fb, "fly ball")},
        {"fip", rate<P>(&P::fip, 2)},
        {"g", count<P>(&P::g, "game")},
        {"gb", count<P>(&P::gb, "ground ball")},
        {"gbfbp", rate<P>(&P::gbfbp, 1)},
        {"gf", count<P>(&P::gf, "game finished", "games finished")},
        {"gs", count<P>(&P::gs, "game started", "games started")},
        {"h9", rate<P>(&P::h9, 2)},
        {"ha", count<P>(&P::ha, "hit")},
        {"hld", count<P>(&P::hld, "hold")},
        {"hp", count<P>(&P::hp, "hit batsmen", "hit batsmen")},
        {"hr9", rate<P>(&P::hr9, 2)},
        {"hra", count<P>(&P::hra, "home run")},
        {"iw", count<P>(&P::iw, "intentional walk")},
        {"k", count<P>(&P::k, "strikeout")},
        {"k9", rate<P>(&P::k9, 2)},
        {"kbb", rate<P>(&P::kbb, 2)},
        {"l", count<P>(&P::l, "loss", "losses")},
        {"obp", rate<P>(&P::obp, 3)},
        {"ops", rate<P>(&P::ops, 3)},
        {"pi", count<P>(&P::pi, "pitch", "pitches")},
        {"pig", rate<P>(&P::pig, 1)},
        {"qs", count<P>(&P::qs, "quality start")},
        {"qsp", rate<P>(&P::qsp, 1)},
        {"r", count<P>(&P::r, "run")},
        {"r9", rate<P>(&P::r9, 2)},
        {"ra", count<P>(&P::ra, "relief appearance")},
        {"s", count<P>(&P::s, "save")},
        {"sa", count<P>(&P::sa, "single")},
        {"sb", count<P>(&P::sb, "stolen base")},
        {"sf", count<P>(&P::sf, "sacrifice fly", "sacrifice flies")},
        {"sh", count<P>(&P::sh, "sacrifice hit")},
        {"sho", count<P>(&P::sho, "shutout")},
        {"slg", rate<P>(&P::slg, 3)},
        {"svo", count<P>(&P::svo, "save opportunity", "save opportunities")},
        {"svp", rate<P>(&P::svp, 1, 100.0)},
        {"ta", count<P>(&P::ta, "triple")},
        {"tb", count<P>(&P::tb, "total base")},
        {"vorp", rate<P>(&P::vorp, 1)},
        {"w", count<P>(&P::w, "win")},
        {"whip", rate<P>(&P::whip, 2)},
        {"winp", rate<P>(&P::winp, 1)},
        {"wp", count<P>(&P::wp, "wild pitch", "wild pitches")},
    };
    return table;
}

}  // namespace

void expand_batting_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value) {
    // Caught before the table lookup because the noun varies between calls: the flip picks "RBI"
    // or "run batted in". Plain "batting rbi" goes on to the table.
    if (std::strcmp(name, "batting rbi word") == 0) {
        const PLAYER* player = token_player(category, 1);
        // Drawn before the player check, so the token uses one flip whether or not there is a
        // player. Moving it below the check would change how many draws are made.
        const bool short_form = random_coin_flip();
        if (player == nullptr) return;
        const int32_t rbi = player->batting_stats().rbi;
        if (short_form) {
            assign_word(value, rbi, "RBI", "RBI");
        } else {
            assign_word(value, rbi, "run batted in", "runs batted in");
        }
        return;
    }
    expand_stat(category, name, std::strlen("batting"), batting_table(), &PLAYER::batting_stats, value);
}

void expand_fielding_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value) {
    if (std::strcmp(name, "fielding ip") == 0 || std::strcmp(name, "fielding ip word") == 0) {
        const PLAYER* player = token_player(category, 1);
        if (player == nullptr) return;
        // One of the two names has matched, so the character after "fielding ip" is either the end
        // of the string or the blank before "word".
        const bool word = name[std::strlen("fielding ip")] != '\0';
        return assign_innings(value, player->fielding_stats().ip, player->fielding_stats().ipf,
                              word ? " innings played" : nullptr);
    }
    expand_stat(category, name, std::strlen("fielding"), fielding_table(), &PLAYER::fielding_stats, value);
}

void expand_pitching_token(TEXT_CATEGORY& category, const char* name, ZIRK_STRING& value) {
    // Innings skip the table here too, because the figure is put together from ip and ipf: 7 and 1
    // give "7.1", or "7.1 innings" in the word form.
    if (std::strcmp(name, "pitching ip") == 0 || std::strcmp(name, "pitching ip word") == 0) {
        const PLAYER* player = token_player(category, 1);
        if (player == nullptr) return;
        const bool word = name[std::strlen("pitching ip")] != '\0';
        return assign_innings(value, player->pitching_stats().ip, player->pitching_stats().ipf,
                              word ? " innings" : nullptr);
    }
    expand_stat(category, name, std::strlen("pitching"), pitching_table(), &PLAYER::pitching_stats, value);
}
