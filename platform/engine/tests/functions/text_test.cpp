// Character functions (characters, not bytes), concatenation, LIKE and writes into text columns.

#include "sql_helper.h"

using namespace ora;
using namespace ora::test;

using Text = SqlFunctions;

TEST_F(Text, SubstrInstrLength) {
  check({
      {"ora_substr('ABCDEF', -3)", "DEF"},
      {"ora_substr('ABCDEF', -3, 2)", "DE"},
      {"ora_substr('ABCDEF', 0, 2)", "AB"},
      {"ora_substr('ABCDEF', 2)", "BCDEF"},
      {"ora_substr('ABC', 5)", "NULL"},
      {"ora_substr('ABC', -5)", "NULL"},
      {"ora_substr('ABC', 1, 0)", "NULL"},
      {"ora_substr('ABC', 2, 100)", "BC"},
      {"ora_substr('ABC', 1.9, 1.9)", "A"},
      {"ora_substr('ação', 2, 2)", "çã"},
      {"ora_substr(12345, 2, 3)", "234"},
      {"ora_substr('ABC', NULL)", "NULL"},
      {"ora_instr('CORPORATE FLOOR', 'OR')", "2"},
      {"ora_instr('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
      {"ora_instr('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
      {"ora_instr('CORPORATE FLOOR', 'OR', -1)", "14"},
      {"ora_instr('ABC', 'D')", "0"},
      {"ora_instr('ABC', 'A', 0)", "0"},
      {"ora_instr('ABCABC', 'B', 1, 0)", "ORA-01428: argument '0' is out of range"},
      {"ora_instr('ação', 'ã')", "3"},
      {"ora_length('ação')", "4"},
      {"ora_length(12.5)", "4"},
      {"ora_length('')", "NULL"},
  });
}

TEST_F(Text, PadTrimCase) {
  check({
      {"ora_lpad('abc', 5, '*')", "**abc"},
      {"ora_lpad('abc', 5)", "  abc"},
      {"ora_lpad('abcdef', 3)", "abc"},
      {"ora_rpad('ab', 5, 'xy')", "abxyx"},
      {"ora_rpad(' ', 2)", "  "},
      {"ora_lpad('x', 0)", "NULL"},
      {"ora_lpad('x', -5)", "NULL"},
      {"ora_lpad('x', 3, NULL)", "NULL"},
      {"ora_length(ora_lpad('x', 1000000000))", "32767"},
      {"ora_length(ora_rpad('x', 9e18, 'ab'))", "32767"},
      {"ora_lpad(7, 3, '0')", "007"},
      {"ora_ltrim('xxabcxx', 'x')", "abcxx"},
      {"ora_rtrim('abc   ')", "abc"},
      {"ora_rtrim('abcxyxy', 'xy')", "abc"},
      {"ora_ltrim('   ')", "NULL"},
      {"ora_trim('  a  ')", "a"},
      {"ora_trim('xxaxx', 'L', 'x')", "axx"},
      {"ora_trim('xxaxx', 'T', 'x')", "xxa"},
      {"ora_trim('aaa', 'B', 'a')", "NULL"},
      {"ora_trim('xxaxx', 'B', 'xy')", "ORA-30001: trim set should have only one character"},
      {"ora_upper('ação')", "AÇÃO"},
      {"ora_lower('ÁÉÍ Straße')", "áéí straße"},
      {"ora_upper('straße')", "STRAßE"},
      {"ora_initcap('joão da silva-souza')", "João Da Silva-Souza"},
      {"ora_initcap('hello WORLD o''neil 2nd')", "Hello World O'Neil 2nd"},
      {"ora_nls_upper('ç')", "Ç"},
      {"ora_reverse('abc')", "cba"},
  });
}

TEST_F(Text, ReplaceTranslateChr) {
  check({
      {"ora_replace('a b c', ' ', NULL)", "abc"},
      {"ora_replace('a b c', ' ')", "abc"},
      {"ora_replace('a b c', ' ', '')", "abc"},
      {"ora_replace('abc', NULL, 'x')", "abc"},
      {"ora_replace('abc', 'abc', NULL)", "NULL"},
      {"ora_replace(NULL, 'a', 'b')", "NULL"},
      {"ora_replace('banana', 'an', 'AN')", "bANANa"},
      {"ora_translate('abc', 'ab', 'x')", "xc"},
      {"ora_translate('12-34.5', '-.', ' ')", "12 345"},
      {"ora_translate('abc', 'ab', NULL)", "NULL"},
      {"ora_translate('ação', 'çã', 'ca')", "acao"},
      {"ora_chr(65)", "A"},
      {"ora_chr(231)", "ç"},
      {"ora_chr(50089)", "é"},
      {"ora_ascii('A')", "65"},
      {"ora_ascii('ç')", "231"},
      {"ora_ascii('ABC')", "65"},
  });
}

TEST_F(Text, ConcatenationSkipsNulls) {
  check({
      {"ora_concat(NULL, 'x')", "x"},
      {"ora_concat('x', NULL)", "x"},
      {"ora_concat(NULL, NULL)", "NULL"},
      {"ora_concat('', '')", "NULL"},
      {"ora_concat('a', 'b', NULL, 'c')", "abc"},
      {"ora_concat('(', ora_to_char_num(5, '09'), ') ', 'EMPRESA')", "( 05) EMPRESA"},
      {"ora_concat('a', 1.5)", "a1.5"},
      {"ora_length(ora_concat(ora_rpad('x', 30000), ora_rpad('y', 30000)))",
       "ORA-01489: result of string concatenation is too long"},
  });
  brazilian();
  check({{"ora_concat('a', 0.5)", "a,5"}, {"ora_concat('Nota: ', ora_num_text(4567))", "Nota: 4567"}});
}

TEST_F(Text, LikeIsCaseSensitiveWithEscape) {
  check({
      {"'abc' LIKE 'a%'", "1"},
      {"'abc' LIKE 'A%'", "0"},
      {"'abc' LIKE 'a_c'", "1"},
      {"'abc' LIKE 'a_'", "0"},
      {"'ação' LIKE '_ção'", "1"},
      {"'foto.jpeg' LIKE '%.jpeg'", "1"},
      {"'foto.jpg' LIKE '%.jpeg'", "0"},
      {"'aXbXc' LIKE '%X%X%'", "1"},
      {"'50%' LIKE '50\\%' ESCAPE '\\'", "1"},
      {"'500' LIKE '50\\%' ESCAPE '\\'", "0"},
      {"'a_b' LIKE 'a!_b' ESCAPE '!'", "1"},
      {"'x' LIKE 'a\\b' ESCAPE '\\'", "ORA-01424: missing or illegal character following the escape character"},
      {"'x' LIKE 'x' ESCAPE 'ab'", "ORA-01425: escape character must be character string of length 1"},
      {"NULL LIKE 'a'", "NULL"},
      {"'a' LIKE NULL", "NULL"},
      {"'abc' NOT LIKE 'A%'", "1"},
      {"123 LIKE '12%'", "1"},
      {"'' LIKE '%'", "NULL"},
  });
}

TEST_F(Text, StoreIntoTextColumns) {
  check({
      {"ora_store_text('ABCDEFGHIJKL', 10, 'ZORDA_VEN.T.C', 0)",
       "ORA-12899: value too large for column \"ZORDA_VEN\".\"T\".\"C\" (actual: 12, maximum: 10)"},
      {"ora_store_text('ação', 4, 'ZORDA_VEN.T.C', 0)", "ação"},
      {"ora_store_text('ações', 4, 'ZORDA_VEN.T.C', 0)",
       "ORA-12899: value too large for column \"ZORDA_VEN\".\"T\".\"C\" (actual: 5, maximum: 4)"},
      {"ora_store_text('ab', 4, 'ZORDA_VEN.T.C', 1)", "ab  "},
      {"ora_store_text('', 4, 'ZORDA_VEN.T.C', 1)", "NULL"},
      {"ora_store_text(NULL, 4, 'ZORDA_VEN.T.C', 0)", "NULL"},
      {"ora_store_text(12345, 4, 'ZORDA_VEN.T.C', 0)",
       "ORA-12899: value too large for column \"ZORDA_VEN\".\"T\".\"C\" (actual: 5, maximum: 4)"},
      {"ora_store_text('x', 4, 'ZORDA.T.Razão Social', 0)", "x"},
  });
}

TEST_F(Text, RegularExpressionsAndLobs) {
  check({
      {"ora_regexp_replace('12.345.678/0001-90', '[^0-9]', '')", "12345678000190"},
      {"ora_regexp_replace('12.345.678/0001-90', '[^0-9]')", "12345678000190"},
      {"ora_regexp_replace('aaa', 'a', 'b', 1, 2)", "aba"},
      {"ora_regexp_replace('John Smith', '(\\w+) (\\w+)', '\\2, \\1')", "Smith, John"},
      {"ora_regexp_substr('abc123def456', '[0-9]+')", "123"},
      {"ora_regexp_substr('abc123def456', '[0-9]+', 1, 2)", "456"},
      {"ora_regexp_substr('abc', '[0-9]+')", "NULL"},
      {"ora_regexp_instr('abc123', '[0-9]')", "4"},
      {"ora_regexp_like('ABC', '^abc$', 'i')", "1"},
      {"ora_regexp_like('ABC', '^abc$')", "0"},
      {"ora_regexp_like('ABC', '([a-z')", "ORA-12725: unmatched parentheses in regular expression"},
      {"ora_dbms_lob_getlength('ação')", "4"},
      {"ora_dbms_lob_getlength(x'00010203')", "4"},
      {"ora_dbms_lob_substr('abcdef', 2, 3)", "cd"},
  });
}

TEST_F(Text, HextorawReadsHexDigitsIntoBytes) {
  check({
      {"hex(ora_hextoraw('FFD8ffe0'))", "FFD8FFE0"},
      {"typeof(ora_hextoraw('00'))", "blob"},
      {"length(ora_hextoraw('000102'))", "3"},
      {"hex(ora_hextoraw('D'))", "0D"},
      {"hex(ora_hextoraw('abc'))", "0ABC"},
      {"hex(ora_hextoraw(13))", "13"},
      {"hex(ora_hextoraw(x'CAFE'))", "CAFE"},
      {"ora_hextoraw(NULL)", "NULL"},
      {"ora_hextoraw('')", "NULL"},
      {"ora_hextoraw('0G')", "ORA-01465: invalid hex number"},
      {"ora_hextoraw('AB CD')", "ORA-01465: invalid hex number"},
      {"ora_hextoraw('0x1F')", "ORA-01465: invalid hex number"},
      {"ora_hextoraw('é1')", "ORA-01465: invalid hex number"},
      {"ora_hextoraw(-1)", "ORA-01465: invalid hex number"},
  });
}

TEST_F(Text, GreatestLeastAndCompare) {
  check({
      {"ora_greatest(1, 3, 2)", "3"},
      {"ora_greatest(1, '5')", "5"},
      {"ora_greatest(1, 'x')", "ORA-01722: invalid number"},
      {"ora_least(1.5, 0.5)", "0.5"},
      {"ora_greatest('a', 'b', 'B')", "b"},
      {"ora_least('a', 'b', 'B')", "B"},
      {"ora_greatest('2026-03-05 00:00:00', '2026-12-01 00:00:00')", "2026-12-01 00:00:00"},
      {"ora_least(1, NULL)", "NULL"},
      {"ora_cmp(2, 10)", "-1"},
      {"ora_cmp('2', '10')", "1"},
      {"ora_cmp(2.0, 2)", "0"},
      {"ora_bool(5)", "1"},
      {"ora_bool(0)", "0"},
      {"ora_bool(NULL)", "NULL"},
  });
}
