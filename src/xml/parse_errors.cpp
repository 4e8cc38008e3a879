// libxml2 words its faults in English; the program tells the user in Polish, from the fault's
// code and the names and line numbers the parser attached to it.
#include <libxml/xmlerror.h>

#include <string>

#include "xml/parse_rules.h"

namespace xml::detail {

namespace {

// Turns a possibly null name from libxml2's error record into a string, "" for null, so that the
// concatenations below never build a std::string from a null pointer.
std::string Str(const char* s) {
  return s ? std::string(s) : std::string();
}

// "<name>", or "" when the parser named no element.
std::string Tag(const char* name) {
  // For example "item" gives "<item>". An empty name gives "", as a null one does, so the message
  // simply leaves the tag out.
  return name && *name ? "<" + std::string(name) + ">" : std::string();
}

// " z wiersza N" for the line of an opening tag the parser recorded; "" when none.
std::string FromLine(int line) {
  // For example 12 gives " z wiersza 12". Zero or a negative number is taken to mean that no line
  // was recorded.
  return line > 0 ? " z wiersza " + std::to_string(line) : std::string();
}

// Chooses the Polish words by the fault's code alone. Several related codes share one sentence,
// and only the codes whose text names something read str1, str2 or int1 from the record, so a code
// moved into another group must match the fields its new sentence uses.
std::string Reason(const xmlError& e) {
  switch (e.code) {
    case XML_ERR_DOCUMENT_EMPTY:
    case XML_ERR_DOCUMENT_START:
      return "dokument jest pusty lub nie zaczyna się od znacznika";
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT:
      return "po końcu dokumentu są jeszcze dane";
    case XML_ERR_TAG_NOT_FINISHED:
      return "dane kończą się przed zamknięciem znacznika " + Tag(e.str1) + FromLine(e.int1);
    // Here str1 is the opening tag with int1 its line, and str2 is the closing tag. With str1 "a",
    // int1 3 and str2 "b", the text reads "znacznik zamykający <b> nie pasuje do otwierającego <a>
    // z wiersza 3".
    case XML_ERR_TAG_NAME_MISMATCH:
      return "znacznik zamykający " + Tag(e.str2) + " nie pasuje do otwierającego " + Tag(e.str1) +
             FromLine(e.int1);
    case XML_ERR_LTSLASH_REQUIRED:
      return "brak znacznika zamykającego";
    case XML_ERR_GT_REQUIRED:
      return "znacznik " + Tag(e.str1) + FromLine(e.int1) + " nie jest domknięty znakiem „>”";
    case XML_ERR_NAME_REQUIRED:
      return "brak nazwy znacznika, atrybutu lub odwołania po znaku „&”";
    case XML_ERR_NAME_TOO_LONG:
      return "nazwa jest zbyt długa";
    case XML_ERR_LT_REQUIRED:
      return "brak znaku „<”";
    case XML_ERR_EQUAL_REQUIRED:
      return "brak znaku „=” po nazwie atrybutu";
    case XML_ERR_SPACE_REQUIRED:
    case XML_ERR_SEPARATOR_REQUIRED:
      return "brak odstępu";
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
      return "atrybut " + Str(e.str1) + " nie ma wartości w cudzysłowie";
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
      return "wartość atrybutu nie jest zamknięta cudzysłowem";
    case XML_ERR_ATTRIBUTE_REDEFINED:
      return "atrybut " + Str(e.str1) + " występuje dwa razy";
    case XML_ERR_LT_IN_ATTRIBUTE:
      return "wartość atrybutu zawiera znak „<”";
    case XML_ERR_STRING_NOT_STARTED:
    case XML_ERR_STRING_NOT_CLOSED:
    case XML_ERR_LITERAL_NOT_STARTED:
    case XML_ERR_LITERAL_NOT_FINISHED:
      return "tekst w cudzysłowie nie jest poprawnie otwarty lub zamknięty";
    case XML_ERR_COMMENT_NOT_FINISHED:
    case XML_ERR_HYPHEN_IN_COMMENT:
      return "komentarz nie jest poprawnie zamknięty";
    case XML_ERR_PI_NOT_STARTED:
    case XML_ERR_PI_NOT_FINISHED:
      return "instrukcja przetwarzania nie jest poprawnie zamknięta";
    case XML_ERR_CDATA_NOT_FINISHED:
    case XML_ERR_MISPLACED_CDATA_END:
      return "sekcja CDATA nie jest poprawnie zamknięta";
    case XML_ERR_XMLDECL_NOT_STARTED:
    case XML_ERR_XMLDECL_NOT_FINISHED:
    case XML_ERR_VERSION_MISSING:
    case XML_ERR_UNKNOWN_VERSION:
    case XML_ERR_VERSION_MISMATCH:
    case XML_ERR_STANDALONE_VALUE:
    case XML_ERR_ENCODING_NAME:
      return "deklaracja XML na początku pliku jest błędna";
    case XML_ERR_RESERVED_XML_NAME:
      return "deklaracja XML może stać tylko na początku pliku";
    case XML_ERR_UNKNOWN_ENCODING:
    case XML_ERR_UNSUPPORTED_ENCODING:
      return "nieznane kodowanie znaków " + Str(e.str1);
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
    case XML_I18N_CONV_FAILED:
    case XML_IO_ENCODER:
      return "plik zawiera niedozwolony znak lub znaki niezgodne z jego kodowaniem";
    case XML_ERR_INVALID_HEX_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_CHARREF:
    case XML_ERR_CHARREF_AT_EOF:
    case XML_ERR_CHARREF_IN_PROLOG:
    case XML_ERR_CHARREF_IN_EPILOG:
      return "błędny kod znaku po „&#”";
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
      return "nieznana nazwa po znaku „&”: " + Str(e.str1);
    case XML_ERR_ENTITYREF_NO_NAME:
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
    case XML_ERR_ENTITYREF_AT_EOF:
    case XML_ERR_ENTITYREF_IN_PROLOG:
    case XML_ERR_ENTITYREF_IN_EPILOG:
      return "znak „&” nie rozpoczyna poprawnego odwołania";
    case XML_ERR_ENTITY_LOOP:
    case XML_ERR_ENTITY_PROCESSING:
    case XML_ERR_ENTITY_BOUNDARY:
      return "odwołania w dokumencie są zapętlone lub zbyt rozległe";
    case XML_ERR_NOT_WELL_BALANCED:
      return "znaczniki nie są poprawnie zagnieżdżone";
    case XML_ERR_NO_MEMORY:
      return "za mało pamięci do odczytu dokumentu";
    // Any code not listed, warnings included, still gives a sentence, with the number, so that
    // different faults can be told apart.
    default:
      return "dokument XML jest uszkodzony (błąd nr " + std::to_string(e.code) + ")";
  }
}

}  // namespace

// Reads libxml2's last recorded error, so a caller resets it before parsing (as LoadText does);
// otherwise an older fault could be reported. The parse line then follows the reason, as in "brak
// odstępu (wiersz 7)".
std::string ParseErrorText() {
  const xmlError* error = xmlGetLastError();
  // With no recorded error, a failed parse still gets a general sentence.
  if (!error) return "niepoprawny dokument XML";
  std::string text = Reason(*error);
  if (error->line > 0) text += " (wiersz " + std::to_string(error->line) + ")";
  return text;
}

}  // namespace xml::detail
