#include "VeskerAutomation/Session/SessionDocument.h"

#include "VeskerAutomation/Coding/JsonReader.h"
#include "VeskerAutomation/Coding/JsonWriter.h"
#include "VeskerAutomation/Coding/TimecodeCoding.h"

#include <algorithm>
#include <functional>

namespace {

// Channel ids in console order ("input-2" before "input-10"), so a file diffs well; ids that
// end in no number sort by their text.
bool channelIDBefore(const QString& a, const QString& b)
{
    const auto split = [](const QString& id) {
        const qsizetype dash = id.lastIndexOf(u'-');
        bool ok = false;
        const qlonglong number = dash >= 0 ? id.mid(dash + 1).toLongLong(&ok) : 0;
        return ok ? std::pair(id.left(dash), number) : std::pair(id, -1LL);
    };
    const auto [prefixA, numberA] = split(a);
    const auto [prefixB, numberB] = split(b);
    if (prefixA != prefixB)
        return prefixA < prefixB;
    if (numberA != numberB)
        return numberA < numberB;
    return a < b;
}

template <typename T>
void encodeByChannel(JsonWriter& writer, const QMap<QString, T>& records)
{
    QStringList ids = records.keys();
    std::sort(ids.begin(), ids.end(), channelIDBefore);
    writer.beginObject();
    for (const QString& id : ids) {
        writer.key(id);
        writer.writeNextOnOneLine();
        records.value(id).encode(writer);
    }
    writer.endObject();
}

template <typename T>
void encodeList(JsonWriter& writer, const QList<T>& records)
{
    writer.beginArray();
    for (const T& record : records)
        record.encode(writer);
    writer.endArray();
}

// A rough size of the text, so the buffer grows once at most.
std::size_t estimatedSize(const SessionDocument& document)
{
    std::size_t size = 64 * 1024;
    for (const AutomationPass& pass : document.passes)
        size += std::size_t(pass.events.size()) * 90;
    return size;
}

} // namespace

SessionDocument::SessionDocument() : createdAt(now()), modifiedAt(createdAt) {}

QDateTime SessionDocument::now()
{
    QDateTime time = QDateTime::currentDateTimeUtc();
    time.setTime(QTime(time.time().hour(), time.time().minute(), time.time().second()));
    return time;
}

std::string SessionDocument::encode() const
{
    std::string text;
    text.reserve(estimatedSize(*this));
    JsonWriter writer(text);
    encode(writer);
    return text;
}

void SessionDocument::encode(JsonWriter& writer) const
{
    writer.beginObject();
    writer.key("formatVersion");
    writer.writeInt(formatVersion);
    writer.key("createdAt");
    writer.writeDate(createdAt);
    writer.key("modifiedAt");
    writer.writeDate(modifiedAt);
    writer.key("snapshots");
    encodeList(writer, snapshots);
    writer.key("passes");
    encodeList(writer, passes);
    writer.key("channelLabels");
    encodeByChannel(writer, channelLabels);
    writer.key("manualSettings");
    encodeByChannel(writer, manualSettings);
    writer.key("masterSection");
    masterSection.encode(writer);
    if (defaultSnapshotID) {
        writer.key("defaultSnapshotID");
        writer.writeUuid(*defaultSnapshotID);
    }
    if (startLocator) {
        writer.key("startLocator");
        TimecodeCoding::encodePosition(writer, *startLocator);
    }
    if (endLocator) {
        writer.key("endLocator");
        TimecodeCoding::encodePosition(writer, *endLocator);
    }
    writer.endObject();
}

namespace {

class LenientReader {
public:
    LenientReader(const JsonRead::Object& top, SessionDocument::Decoding& result) : top_(top), result_(result) {}

    // Reads a key into `into`, which already holds its default; a value that is there but
    // cannot be read leaves the default and is listed. Keys repeated inside a value that falls
    // back are not listed: none of it is read.
    template <typename T, typename Decode>
    void read(const char* key, T& into, Decode&& decode)
    {
        JsonValue value;
        if (!JsonRead::last(top_, key, value))
            return;
        const std::size_t repeatedBefore = repeated_.keys().size();
        try {
            const JsonRead::RepeatedKeys::Within within{std::string_view(key)};
            into = decode(value);
            if (!value.is_null())
                ++keysRead_;
        } catch (DecodeError& error) {
            repeated_.truncate(repeatedBefore);
            error.prependKey(key);
            result_.fallenBack.append({QString::fromLatin1(key), QString::fromStdString(error.message())});
        }
    }

    // An optional key: missing and null both leave it absent.
    template <typename T, typename Decode>
    void readOptional(const char* key, std::optional<T>& into, Decode&& decode)
    {
        read(key, into,
             [&](const JsonValue& v) { return v.is_null() ? std::optional<T>() : std::optional<T>(decode(v)); });
    }

    // Keys that held a value and were read; none means the object is no session at all.
    int keysRead() const { return keysRead_; }

    // Every key read that stands more than once in its object, by its path.
    QList<SessionDocument::RepeatedKey> repeatedKeys() const
    {
        QList<SessionDocument::RepeatedKey> result;
        for (const JsonRead::RepeatedKeys::Key& key : repeated_.keys())
            result.append({QString::fromStdString(key.path), key.count});
        return result;
    }

private:
    const JsonRead::Object& top_;
    SessionDocument::Decoding& result_;
    JsonRead::RepeatedKeys repeated_;
    int keysRead_ = 0;
};

template <typename T>
auto listOf(T (*decode)(const JsonValue&))
{
    return [decode](const JsonValue& value) { return JsonRead::list<T>(value, decode); };
}

template <typename T>
auto dictionaryOf(T (*decode)(const JsonValue&))
{
    return [decode](const JsonValue& value) { return JsonRead::dictionary<T>(value, decode); };
}

} // namespace

SessionDocument::Decoding SessionDocument::decode(const QByteArray& json)
{
    Decoding result;
    simdjson::dom::parser parser;
    const bool padded = json.capacity() - json.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
    simdjson::dom::element root;
    const simdjson::error_code parsed = JsonRead::parse(parser,
                                                        std::string_view(json.constData(), std::size_t(json.size())),
                                                        padded, root);
    if (parsed != simdjson::SUCCESS) {
        // The parser's own words mean nothing to someone who picked a picture by mistake.
        result.error = QStringLiteral("The data isn't a session: it isn't JSON text, or it is damaged.");
        return result;
    }
    simdjson::dom::object top;
    if (root.get(top) != simdjson::SUCCESS) {
        result.error = QStringLiteral("The data isn't a session: its top level is not a JSON object.");
        return result;
    }

    SessionDocument document;
    LenientReader reader(top, result);
    reader.read("formatVersion", document.formatVersion, JsonRead::integer);
    // A date that cannot be read is the time of reading, like a new document's.
    reader.read("createdAt", document.createdAt, JsonRead::date);
    reader.read("modifiedAt", document.modifiedAt, JsonRead::date);
    reader.read("snapshots", document.snapshots, listOf(Snapshot::decode));
    reader.read("passes", document.passes, listOf(AutomationPass::decode));
    reader.read("channelLabels", document.channelLabels, dictionaryOf(ChannelLabel::decode));
    reader.read("manualSettings", document.manualSettings, dictionaryOf(ManualChannelSettings::decode));
    reader.read("masterSection", document.masterSection, MasterSectionSettings::decode);
    reader.readOptional("defaultSnapshotID", document.defaultSnapshotID, JsonRead::uuid);
    reader.readOptional("startLocator", document.startLocator, TimecodeCoding::decodePosition);
    reader.readOptional("endLocator", document.endLocator, TimecodeCoding::decodePosition);
    if (reader.keysRead() == 0) {
        // Some other program's JSON: opened, it would become an empty session that the next save
        // writes over the file.
        result = Decoding();
        result.error = QStringLiteral("The data isn't a session: none of a session file's keys could be read from it.");
        return result;
    }
    result.repeatedKeys = reader.repeatedKeys();
    result.document = std::move(document);
    return result;
}
