/*
 * Wraps a libxml2 tree for reading, editing and saving XML files. Document owns one xmlDoc and
 * swaps it whole through Replace on load, create and close, which frees every node its Element
 * handles point to. Loading parses under the shared options and refuses a document type or a
 * missing root element. Saving serialises the tree, parses the result again, then writes the file
 * atomically. With AutoIndent, AppendChild keeps whitespace around new elements so that saved
 * files stay indented.
 */
#include "xml/xmldoc.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "xml/atomic_file.h"
#include "xml/parse_rules.h"

namespace xml {

namespace {

// The pointer lives only as long as the string, so callers copy a string_view into a named string
// first.
const xmlChar* X(const std::string& s) {
  return reinterpret_cast<const xmlChar*>(s.c_str());
}
std::string S(const xmlChar* s) {
  return s ? reinterpret_cast<const char*>(s) : std::string();
}

bool IsElement(const xmlNode* node) {
  return node->type == XML_ELEMENT_NODE;
}

// Only space, tab, newline and carriage return count as blank. Empty or null content is blank too.
bool IsBlankText(const xmlNode* node) {
  if (node->type != XML_TEXT_NODE) return false;
  for (const xmlChar* c = node->content; c && *c; ++c)
    if (*c != ' ' && *c != '\t' && *c != '\n' && *c != '\r') return false;
  return true;
}

// Counts element ancestors only. The document node is not an element, so the root has depth 0.
int Depth(const xmlNode* node) {
  int depth = 0;
  for (const xmlNode* p = node->parent; p && IsElement(p); p = p->parent) ++depth;
  return depth;
}

std::string Indent(const std::string& unit, int depth) {
  std::string text = "\n";
  for (int i = 0; i < depth; ++i) text += unit;
  return text;
}

}  // namespace

namespace detail {

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Error("Nie można otworzyć pliku " + path);
  // Read in place at the file's size: a growing buffer would copy a large catalogue many times.
  std::string bytes;
  // tellg gives -1 when the size is unknown. The sized read is then skipped, and the read below
  // takes everything.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0 && in) {
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), size);
    // A file that shrank reads short: gcount trims the buffer, and clear drops the end-of-file
    // state so the peek below still works.
    bytes.resize(static_cast<size_t>(in.gcount()));
    in.clear();
  }
  // Whatever follows (a file that grew, or one without a size) is read on to its end.
  if (in.peek() != std::char_traits<char>::eof()) {
    std::ostringstream rest;
    rest << in.rdbuf();
    bytes += std::move(rest).str();
  }
  if (in.bad()) throw Error("Nie można odczytać pliku " + path);
  return bytes;
}

std::string NotXmlText(const std::string& path, std::string_view reason) {
  return "Plik " + path + " nie jest poprawnym plikiem XML: " + std::string(reason);
}

// xmlReadMemory takes an int length, which a longer text would overflow.
void CheckSize(std::string_view text) {
  if (text.size() > static_cast<size_t>(INT32_MAX)) throw Error("dokument jest zbyt duży");
}

}  // namespace detail

using detail::kParseOptions;
using detail::ParseErrorText;

// ---------------------------------------------------------------- Element

std::string Element::Name() const {
  return node_ ? S(node_->name) : std::string();
}

int Element::ChildCount() const {
  int count = 0;
  if (node_)
    for (xmlNode* c = node_->children; c; c = c->next)
      if (IsElement(c)) ++count;
  return count;
}

// Counts element children only: among text, <a>, text, <b>, index 1 is <b>. A negative or too
// large index throws.
Element Element::Child(int index) const {
  if (node_ && index >= 0) {
    int i = 0;
    for (xmlNode* c = node_->children; c; c = c->next)
      if (IsElement(c) && i++ == index) return Element(document_, c);
  }
  throw Error("Indeks listy poza zakresem (" + std::to_string(index) + ") w elemencie <" + Name() +
              ">");
}

// A miss gives an empty handle, not an exception as the index lookup does.
Element Element::Child(std::string_view name) const {
  if (node_)
    for (xmlNode* c = node_->children; c; c = c->next)
      if (IsElement(c) && S(c->name) == name) return Element(document_, c);
  return Element();
}

std::vector<Element> Element::Children() const {
  std::vector<Element> result;
  if (node_)
    for (xmlNode* c = node_->children; c; c = c->next)
      if (IsElement(c)) result.push_back(Element(document_, c));
  return result;
}

// Joins direct text and CDATA children only: <a>x<b>y</b>z</a> gives "xz".
std::string Element::Text() const {
  std::string text;
  if (node_)
    for (xmlNode* c = node_->children; c; c = c->next)
      if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) text += S(c->content);
  return text;
}

// Clearing the content removes every child, child elements included.
void Element::SetText(std::string_view text) {
  if (!node_) throw Error("Brak elementu");
  std::string value(text);
  // xmlNodeSetContent would parse entity references; a plain text node keeps the text literal.
  xmlNodeSetContent(node_, nullptr);
  xmlAddChild(node_, xmlNewText(X(value)));
}

// Attributes in a namespace are not read. libxml2 returns a copy, which the caller frees. A
// missing attribute gives nullopt, unlike an empty value.
std::optional<std::string> Element::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  std::string key(name);
  xmlChar* value = xmlGetNoNsProp(node_, X(key));
  if (!value) return std::nullopt;
  std::string result = S(value);
  xmlFree(value);
  return result;
}

void Element::SetAttribute(std::string_view name, std::string_view value) {
  if (!node_) throw Error("Brak elementu");
  std::string key(name), text(value);
  xmlSetProp(node_, X(key), X(text));
}

// With the parent at depth d, "\n" plus d+1 units goes before the new element and "\n" plus d
// units goes after it, which lines up the closing tag. With unit "  " and an empty root this gives
// "\n  ", <a/>, "\n". Appending <b/> then rewrites that last "\n" to "\n  ", giving <root>\n
// <a/>\n  <b/>\n</root>.
Element Element::AppendChild(std::string_view name) {
  if (!node_) throw Error("Brak elementu");
  std::string key(name);
  xmlNode* child = xmlNewDocNode(node_->doc, nullptr, X(key), nullptr);
  if (!document_ || !document_->AutoIndent()) {
    xmlAddChild(node_, child);
    return Element(document_, child);
  }
  const std::string& unit = document_->IndentString();
  int depth = Depth(node_) + 1;  // depth of the new element
  std::string before = Indent(unit, depth);
  const std::string after = Indent(unit, depth - 1);
  // libxml2 merges adjacent text nodes, so the whitespace is set on existing text nodes rather
  // than inserted next to them.
  xmlNode* last = node_->last;
  if (last && IsBlankText(last)) {
    xmlNodeSetContent(last, X(before));
  } else {
    xmlAddChild(node_, xmlNewDocText(node_->doc, X(before)));
  }
  xmlAddChild(node_, child);
  xmlAddChild(node_, xmlNewDocText(node_->doc, X(after)));
  return Element(document_, child);
}

// The blank text before the element is AppendChild's indent: removing <a/> from "\n  <a/>\n
// <b/>\n" leaves "\n  <b/>\n". Afterwards, edits through this handle throw.
void Element::Remove() {
  if (!node_) throw Error("Brak elementu");
  xmlNode* before = node_->prev;
  if (before && IsBlankText(before)) {
    xmlUnlinkNode(before);
    xmlFreeNode(before);
  }
  xmlUnlinkNode(node_);
  xmlFreeNode(node_);
  node_ = nullptr;
}

// ---------------------------------------------------------------- Document

Document::Document() = default;

Document::~Document() {
  Replace(nullptr);
}

void Document::Replace(_xmlDoc* doc) {
  if (doc_) xmlFreeDoc(doc_);
  doc_ = doc;
}

// fileName_ changes even when the load fails. Read failures keep their own text, while parse
// failures get the file name, as in "Plik a.xml nie jest poprawnym plikiem XML: brak odstępu
// (wiersz 2)".
void Document::LoadFile(const std::string& path) {
  fileName_ = path;
  const std::string bytes = detail::ReadWholeFile(path);
  try {
    LoadText(bytes);
  } catch (const Error& e) {
    throw Error(detail::NotXmlText(path, e.what()));
  }
}

void Document::Close() {
  Replace(nullptr);
}

// The old tree is replaced only after every check passes. Resetting the last error first makes
// ParseErrorText report this parse.
void Document::LoadText(std::string_view text) {
  detail::CheckSize(text);
  xmlResetLastError();
  xmlDoc* doc =
      xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, kParseOptions);
  if (!doc) throw Error(ParseErrorText());
  // Our files never carry a document type; refusing one keeps entity tricks out of every reader.
  if (doc->intSubset || doc->extSubset) {
    xmlFreeDoc(doc);
    throw Error(detail::kDoctypeRefused);
  }
  if (!xmlDocGetRootElement(doc)) {
    xmlFreeDoc(doc);
    throw Error("dokument nie ma elementu głównego");
  }
  Replace(doc);
}

// Replaces any loaded tree. The given encoding is the one Encoding reports and SaveText writes in.
Element Document::Create(std::string_view rootName, std::string_view encoding) {
  xmlDoc* doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  std::string enc(encoding), root(rootName);
  doc->encoding = xmlStrdup(X(enc));
  xmlNode* node = xmlNewDocNode(doc, nullptr, X(root), nullptr);
  xmlDocSetRootElement(doc, node);
  Replace(doc);
  return Element(this, node);
}

Element Document::DocumentElement() const {
  xmlNode* root = doc_ ? xmlDocGetRootElement(doc_) : nullptr;
  if (!root) throw Error("Dokument XML nie jest wczytany");
  return Element(const_cast<Document*>(this), root);
}

std::string Document::Encoding() const {
  if (!doc_ || !doc_->encoding) return "UTF-8";
  return S(doc_->encoding);
}

// Formatting is off, so the tree's own whitespace, AppendChild's indent included, is written as it
// stands.
std::string Document::SaveText() const {
  if (!doc_) throw Error("Dokument XML nie jest wczytany");
  xmlChar* memory = nullptr;
  int size = 0;
  std::string encoding = Encoding();
  xmlDocDumpFormatMemoryEnc(doc_, &memory, &size, encoding.c_str(), 0);
  if (!memory) throw Error("Nie można zapisać dokumentu w kodowaniu " + encoding);
  std::string bytes(reinterpret_cast<const char*>(memory), static_cast<size_t>(size));
  xmlFree(memory);
  // libxml2 reads some declared encodings that it cannot write back readably (UTF-7 escapes even
  // the declaration's "<"): such bytes would replace a good file with one no reader opens.
  xmlDoc* check =
      xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, kParseOptions);
  if (!check)
    throw Error("Nie można zapisać dokumentu w kodowaniu " + encoding +
                ": zapisany plik nie dałby się odczytać");
  xmlFreeDoc(check);
  return bytes;
}

// SaveText may throw before the file is touched.
void Document::SaveFile(const std::string& path) const {
  WriteFileAtomically(path, SaveText());
}

}  // namespace xml
