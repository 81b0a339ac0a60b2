/*
 * Turns YAML text into a Value tree while the parser runs. An event for a value stamps it with its
 * line, and Put hands it to the innermost open container, or makes it the root when none is open.
 * Lists and maps wait on a stack until their end event and then go through Put themselves.
 */
#include "host/data/Yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

namespace grellan {

namespace {

// Builds the tree straight from the parser's events, which is much faster than going through the library's nodes.
class YamlTreeBuilder final : public YAML::EventHandler {
public:
    explicit YamlTreeBuilder(std::string_view file) : _file(file) {}

    Value root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Put(At(mark, {}), anchor); }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Put(_anchors[anchor], YAML::NullAnchor); }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override
    {
        // The library tags a quoted scalar without a tag of its own "!", so a quoted 12 stays text
        // while a bare 12 becomes a number.
        const bool quoted = tag == "!";
        Put(At(mark, quoted ? Value(text) : Value::Word(text)), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override
    {
        _open.push_back({At(mark, Value::List()), anchor, {}});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override
    {
        _open.push_back({At(mark, Value::Map()), anchor, {}});
    }

private:
    struct Container {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> key;
    };

    Value At(const YAML::Mark& mark, Value value) const
    {
        value.SetOrigin(_file, mark.line + 1);
        return value;
    }

    void Put(Value value, YAML::anchor_t anchor)
    {
        if (anchor != YAML::NullAnchor)
            _anchors[anchor] = value;
        if (_open.empty())
            root = std::move(value);
        else if (_open.back().value.IsList())
            _open.back().value.Add(std::move(value));
        else
            PutInMap(_open.back(), std::move(value));
    }

    // Runs twice for an entry: for "a: 1" the first call keeps a as the pending key, and the
    // second adds the pair.
    static void PutInMap(Container& map, Value value)
    {
        if (!map.key) {
            map.key = std::move(value);
            return;
        }
        const std::string& key = map.key->AsText();
        if (map.value.Find(key))
            map.key->Fail(fmt::format("\"{}\" is given twice", key));
        // The value reports the line of its key, even when it starts further down or came from an
        // alias.
        value.CopyOrigin(*map.key);
        map.value.Entries().push_back({key, std::move(value)});
        // Comes last, since key refers to the text inside map.key.
        map.key.reset();
    }

    void Close()
    {
        // Taken off the stack first, so that Put finds the parent on top and not the container
        // itself.
        Container finished = std::move(_open.back());
        _open.pop_back();
        Put(std::move(finished.value), finished.anchor);
    }

    std::string_view _file;
    std::vector<Container> _open;
    std::map<YAML::anchor_t, Value> _anchors;
};

} // namespace

Value ParseYaml(const std::string& text, std::string_view fileName)
{
    std::istringstream stream(text);
    YamlTreeBuilder builder(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& problem) {
        throw Error("{}:{}: {}", fileName, problem.mark.line + 1, problem.msg);
    }
    // A member of a local is not moved by a plain return, which would copy the whole tree.
    return std::move(builder.root);
}

} // namespace grellan
