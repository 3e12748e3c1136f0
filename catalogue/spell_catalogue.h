#pragma once

#include <QLatin1String>
#include <QSet>
#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace arvandel {

// One catalogue entry: plain data, no behaviour.
struct Spell {
    QString SpellType;
    double BasePower = 0.0;
    QString Spellname;
};

// Category codes. Any code other than the first two counts as a summoning spell.
namespace SpellCategory {
inline constexpr QLatin1String DirectDamage{"DD"};
inline constexpr QLatin1String Other{"Sp"};
inline constexpr QLatin1String Summoning{"Sum"};
} // namespace SpellCategory

// A row of the built-in spell table.
struct SpellRow {
    const char *Spellname;
    double BasePower;
    QLatin1String SpellType;
};

// The 56 built-in spells in catalogue order: the order of the spell lists and of every scan.
std::span<const SpellRow> spellTable();

// The catalogue: an ordered collection indexed from 1, each entry also registered under
// its name so that no name can be added twice. Owns its records.
class SpellCollection {
public:
    // Appends the record; refuses (returns false, drops the record) a name already present.
    bool add(std::unique_ptr<Spell> spell);

    [[nodiscard]] qsizetype count() const { return static_cast<qsizetype>(entries.size()); }

    // 1-based, as the lists and scans count; index must lie in 1..count().
    [[nodiscard]] Spell &item(qsizetype index) const;

    // Scans entries 1..count() and returns the first whose name equals `name` exactly
    // (case-sensitive, whole string), or nullptr when none does.
    [[nodiscard]] Spell *findByName(const QString &name) const;

private:
    std::vector<std::unique_ptr<Spell>> entries;
    QSet<QString> keys;
};

} // namespace arvandel
