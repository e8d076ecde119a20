#pragma once

#include "platform/table/value.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

/// The filing condition of a cover-sheet catalogue row (`obr.feltet`): blank
/// (always holds), or terms joined by " and ", each one of
///   obradat.<list field> (">" | "<>" | "=") <integer>
///   obradat.<logical field>
///   !obradat.<logical field>
/// The texts come from data files and are parsed here, never handed to SQL
/// or to any general evaluator.
class ObrFeltetel
{
public:
    /// Nothing, with `error` set, for a text outside the grammar.
    static std::optional<ObrFeltetel> parse(const QString& text, QString* error = nullptr);

    /// Looks a field of the cover-sheet record up; nothing when it has no such field.
    using Lookup = std::function<std::optional<tbl::Value>(const QString& field)>;

    struct Result
    {
        bool ok = false; ///< false: a field is missing or of the wrong kind
        bool holds = false;
        QString error;
    };
    Result evaluate(const Lookup& lookup) const;

    /// The record fields the condition reads.
    QStringList fields() const;

private:
    enum class Op
    {
        IsTrue,
        IsFalse,
        Greater,
        NotEqual,
        Equal
    };
    struct Term
    {
        Op op;
        QString field;
        qint64 number = 0;
    };
    QList<Term> m_terms;
};
