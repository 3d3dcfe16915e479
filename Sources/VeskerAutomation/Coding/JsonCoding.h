#pragma once

// What a record's header needs to declare its coded form, without pulling in the parser.
namespace simdjson::dom {
class element;
}

using JsonValue = simdjson::dom::element;
class JsonWriter;
