/*
 * Turns a channel kind into its table key and its coded JSON text, and checks what a JSON reader
 * found before building a kind from it. Both toJSON() and decode() take the case name from
 * caseName(), while caseForName() and id() spell the names themselves, so a changed name must be
 * changed in all of them.
 */
#include "VeskerKit/Models/ChannelKind.h"

QString ChannelKind::id() const
{
    switch (case_) {
    case Case::input:
        return QStringLiteral("input-") + QString::number(number_);
    case Case::group:
        return QStringLiteral("group-") + QString::number(number_);
    case Case::stereo:
        break;
    }
    return QStringLiteral("stereo");
}

std::string_view ChannelKind::caseName(Case c)
{
    switch (c) {
    case Case::input:
        return "input";
    case Case::group:
        return "group";
    case Case::stereo:
        break;
    }
    return "stereo";
}

std::optional<ChannelKind::Case> ChannelKind::caseForName(std::string_view key)
{
    if (key == "input")
        return Case::input;
    if (key == "group")
        return Case::group;
    if (key == "stereo")
        return Case::stereo;
    return std::nullopt;
}

QByteArray ChannelKind::toJSON() const
{
    // Plain concatenation needs no escaping: the names hold only lowercase letters, the number
    // only digits and a sign.
    QByteArray text = "{\"";
    text += caseName(case_);
    if (hasNumber()) {
        text += "\":{\"_0\":";
        text += QByteArray::number(static_cast<qlonglong>(number_));
        text += "}}";
    } else {
        text += "\":{}}";
    }
    return text;
}

QString ChannelKind::invalidKeyCountMessage()
{
    return QStringLiteral("Invalid number of keys found, expected one.");
}

ChannelKind::Decoded ChannelKind::decode(const Coded& coded)
{
    // An object with both "input" and "group" counts 2, an empty one 0; both are refused.
    const int keys = int(coded.hasInput) + int(coded.hasGroup) + int(coded.hasStereo);
    if (keys != 1)
        return {std::nullopt, invalidKeyCountMessage()};

    const Case c = coded.hasInput ? Case::input : coded.hasGroup ? Case::group : Case::stereo;
    const QString name = QString::fromLatin1(caseName(c));
    if (!coded.valueIsObject)
        return {std::nullopt, QStringLiteral("Expected an object under \"%1\".").arg(name)};
    // Stereo returns before the number is looked at, so a missing one is no error.
    if (c == Case::stereo)
        return {stereo(), {}};
    if (!coded.number)
        return {std::nullopt, QStringLiteral("Expected an integer under \"_0\" of \"%1\".").arg(name)};
    return {ChannelKind(c, *coded.number), {}};
}
