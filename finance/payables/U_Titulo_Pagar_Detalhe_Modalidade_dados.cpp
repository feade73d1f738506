// The bank pages of the modality editor as data: the fixed modality list of each page, the sub-page
// each code opens per page, and the pure routines of the modality rows (cent rounding, CPF and CNPJ
// check digits, PIX keys, comma-list groups).
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"

#include <QRegularExpression>
#include <cmath>

namespace zorda::finance::payables {

namespace {

// The literals hold accented text in UTF-8, which this turns into a QString.
QString u(const char* s) { return QString::fromUtf8(s); }

// Keeps the order of the initializer, so the sequence written in ListaModalidades is the sequence
// the caller receives. In each pair the label comes first and the code second.
std::vector<ItemModalidade> lista(std::initializer_list<std::pair<const char*, const char*>> itens) {
  std::vector<ItemModalidade> out;
  for (const auto& [t, c] : itens)
    out.push_back({u(t), QString::fromLatin1(c)});
  return out;
}

// The sub-page each code opens, by page in this order: BB, SANTANDER, ITAU, REAL, UNIBANCO,
// BRADESCO240, BRADESCO (older), HSBC, BANRISUL, SOFISA, SICOOB ('-' none).
const std::map<QString, const char*>& matriz() {
  static const std::map<QString, const char*> m{
      {"01", "CCCCCCCCCCC"}, {"02", "C-CCCCOC---"}, {"03", "CCCCCCDCCCC"}, {"04", "C---CC---C-"}, {"05", "CCC-TCCCCCC"},
      {"06", "--C-T------"}, {"07", "--C-T-DC---"}, {"08", "------D----"}, {"10", "CCCC-C--C--"}, {"11", "LB-L-B--BBB"},
      {"13", "--L--------"}, {"16", "TTTT-T--TTT"}, {"17", "TTTT-T--TTT"}, {"18", "TTTT-T--TTT"}, {"19", "--L--L---T-"},
      {"20", "-C-C-N--LT-"}, {"21", "T----N---T-"}, {"22", "TTTT-T---T-"}, {"23", "TT-T-N---T-"}, {"24", "TT-T-N---T-"},
      {"25", "-VVV-V---T-"}, {"26", "-V-V-N---T-"}, {"27", "-VVV-V---T-"}, {"28", "--L--------"}, {"30", "LLLLLLRLLLL"},
      {"31", "LLLLLLXLLLL"}, {"34", "-------C---"}, {"35", "-C---------"}, {"40", "-----N-----"}, {"50", "-----N---C-"},
      {"70", "-----N---C-"}, {"71", "-----N-----"}, {"72", "-----N-----"}, {"73", "-----N-----"}, {"99", "-----N-----"},
      {"41", "--CC-C--CCC"}, {"43", "--CC-C--CCC"}, {"44", "-----N---C-"}, {"45", "--P--P--CP-"}, {"47", "--P--P---P-"},
      {"60", "--C--------"}};
  return m;
}

// Gives -1 for a page outside the list, which SubPaginaDoCodigo tests before indexing. The whole
// name is compared, so BRADESCO and BRADESCO240 stay separate columns.
int colunaDaPagina(const QString& p) {
  static const QStringList ordem{"BB", "SANTANDER", "ITAU", "REAL", "UNIBANCO", "BRADESCO240", "BRADESCO", "HSBC", "BANRISUL", "SOFISA", "SICOOB"};
  return int(ordem.indexOf(p));
}

// Checks the two final modulo 11 digits of a number made of digits only. pesos1 must have tamanho
// - 2 entries and pesos2 one more, since the second sum also covers the first check digit.
bool digitosCorretos(const QString& d, int tamanho, const std::vector<int>& pesos1, const std::vector<int>& pesos2) {
  // The length is compared first, so d[0] is not read from an empty string. Repeated digits are
  // refused explicitly because they can satisfy the arithmetic: eleven ones give sums of 54 and
  // 65, both with remainder 10, and so the check digits 1 and 1.
  if (d.size() != tamanho || d == QString(tamanho, d[0]))
    return false;
  auto digito = [&d](const std::vector<int>& pesos) {
    int soma = 0;
    for (size_t i = 0; i < pesos.size(); ++i)
      soma += (d[int(i)].unicode() - '0') * pesos[i];
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return r < 2 ? 0 : 11 - r;
  };
  return digito(pesos1) == d[tamanho - 2].unicode() - '0' && digito(pesos2) == d[tamanho - 1].unicode() - '0';
}

// Lets the validators take a number with or without its dots, slash and dash.
QString soDigitos(const QString& s) {
  QString out;
  for (QChar c : s)
    if (c.isDigit())
      out += c;
  return out;
}

}  // namespace

// Exact halves go to the even cent: 0.125 becomes 0.12 and 0.135 becomes 0.14.
ora::Exact ArredondaCentavos(const ora::Exact& valor) {
  return valor.rounded(2, ora::Rounding::HalfEven);
}

double ArredondaCentavos(double valor) {
  // Halves to even on the written decimal (0.125 is a half).
  using zorda::data::Currency;
  return Currency::fromComputed(valor, Currency::Rounding::HalfEven, 2).toDouble();
}

// For the leading digits 111444777 the first sum is 162, remainder 8, digit 3. The second sum,
// with that 3 included, is 204, remainder 6, digit 5, so the number must end in 35.
bool CPFValido(const QString& cpf) {
  return digitosCorretos(soDigitos(cpf), 11, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

// The weights run down to 2 and start again at 9. For 112223330001 the first sum is 102, remainder
// 3, digit 8; the second is 120, remainder 10, digit 1, so the number must end in 81. Only length
// and digits are checked, not whether the number is registered.
bool CNPJDigitosValidos(const QString& cnpj) {
  return digitosCorretos(soDigitos(cnpj), 14, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

// The types line up with the zero-based items of TipoChaveDoItem. The 14 of type 0 fits the +55
// that AceitaTeclaChavePix inserts plus eleven digits, and the 14 of type 2 fits the longer of the
// two lengths VerificaChavePix accepts for key type 03.
int TamanhoMaximoChavePix(int tipo) {
  switch (tipo) {
    case 0: return 14;
    case 1: return 77;
    case 2: return 14;
    default: return 40;
  }
}

// Tells whether a key press may go into the edit, and may change the text already there. Only
// types 0 and 2 are limited to digits; character 8 is the backspace and has to pass so the user
// can delete.
bool AceitaTeclaChavePix(int tipo, QString& texto, QChar tecla) {
  if (tipo != 0 && tipo != 2)
    return true;
  if (tecla != QChar(8) && !tecla.isDigit())
    return false;
  // The prefix is put in on the second digit. With 1 in the edit and another 1 pressed, the text
  // becomes +551 and the accepted key is still to be added by the caller. After that the text is
  // longer than one character, so typing on does not repeat the prefix.
  if (tipo == 0 && tecla != QChar(8) && texto.size() == 1 && texto[0].isDigit())
    texto = QStringLiteral("+55") + texto;
  return true;
}

// An empty result means no objection. An empty key passes for each type, so a required key has to
// be enforced by the caller. For 02 only the presence of the at sign is tested, and for 03 only
// the length after trimming; check digits belong to CPFValido and CNPJDigitosValidos.
QString VerificaChavePix(const QString& tipoChave, const QString& chave) {
  const QString k = chave.trimmed();
  if (tipoChave == u"02" && !k.isEmpty() && !k.contains(u'@'))
    return u("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
  if (tipoChave == u"03" && !k.isEmpty() && k.size() != 14 && k.size() != 11)
    return u("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
  return QString();
}

// Items count from 0 and key types from 01, padded to two digits: item 0 gives 01 and item 4 gives
// 05. A negative item, meaning no selection, gives an empty string.
QString TipoChaveDoItem(int item) { return item < 0 ? QString() : QStringLiteral("%1").arg(item + 1, 2, 10, QLatin1Char('0')); }

// Reverses TipoChaveDoItem for types 1 to 5: 03 gives item 2. Empty text, text that is not a
// number, or a type such as 06 gives -1, the no-selection item.
int ItemDoTipoChave(const QString& tipo) {
  bool ok = false;
  const int n = tipo.toInt(&ok);
  return ok && n >= 1 && n <= 5 ? n - 1 : -1;
}

// Compares whole items, so C does not match a group holding CC. Both sides are trimmed because
// groups are written with a space after the comma. A blank code is refused first; otherwise it
// would match an empty item between two commas.
bool CodigoNoGrupo(const QString& codigo, const QString& grupo) {
  if (codigo.trimmed().isEmpty())
    return false;
  for (const QString& item : grupo.split(u','))
    if (item.trimmed() == codigo.trimmed())
      return true;
  return false;
}

// The names returned are the keys used by SubPaginaDoCodigo and ListaModalidades, so they must be
// spelled alike in all three. Bank 237 has two pages, and a layout text other than exactly CNAB
// 240 selects the older one. An unlisted bank gives an empty name, for which those two return 0
// and an empty list.
QString PaginaDoBanco(int banco, const QString& leiautePagfor) {
  switch (banco) {
    case 1: return QStringLiteral("BB");
    case 33: return QStringLiteral("SANTANDER");
    case 41: return QStringLiteral("BANRISUL");
    case 237: return leiautePagfor == u"CNAB 240" ? QStringLiteral("BRADESCO240") : QStringLiteral("BRADESCO");
    case 341: return QStringLiteral("ITAU");
    case 356: return QStringLiteral("REAL");
    case 399: return QStringLiteral("HSBC");
    case 409: return QStringLiteral("UNIBANCO");
    case 422: return QStringLiteral("SAFRA");
    case 637: return QStringLiteral("SOFISA");
    case 745: return QStringLiteral("CITIBANK");
    case 756: return QStringLiteral("SICOOB");
    default: return QString();
  }
}

// The same code can open different sub-pages: 05 gives C at position 0 for BB but T at position 4
// for UNIBANCO. The result 0 covers an unknown page, an unknown code and a dash in the table, so a
// caller cannot tell these apart.
char SubPaginaDoCodigo(const QString& pagina, const QString& codigo) {
  // CITIBANK and SAFRA are decided before the table because they have no column in it; their codes
  // are three-digit numbers or letter groups.
  if (pagina == u"CITIBANK")
    return codigo == u"081" ? 'L' : (codigo == u"071" || codigo == u"072" || codigo == u"073" || codigo == u"083") ? 'C' : 0;
  if (pagina == u"SAFRA")
    return CodigoNoGrupo(codigo, QStringLiteral("CC, DOC, TED, CHQ")) ? 'C' : CodigoNoGrupo(codigo, QStringLiteral("CAB, COB")) ? 'L' : 0;
  const int col = colunaDaPagina(pagina);
  const auto it = matriz().find(codigo.trimmed());
  // Both lookups must succeed before the indexing below, where a column of -1 or an end iterator
  // would be invalid.
  if (col < 0 || it == matriz().end())
    return 0;
  const char c = it->second[col];
  return c == '-' ? 0 : c;
}

// Returns a reference into a static table built on the first call, so it stays valid afterwards
// and callers need not copy the list. A code has meaning only together with its page: 05 is a
// savings account credit for BB but a DARF Simples tax payment for UNIBANCO.
const std::vector<ItemModalidade>& ListaModalidades(const QString& pagina) {
  // Several BRADESCO240 labels end in a tab, so a match by label text would have to include it;
  // the code is the steadier key. The last HSBC item is a blank label with an empty code, for
  // which SubPaginaDoCodigo finds no sub-page.
  static const std::map<QString, std::vector<ItemModalidade>> listas{
      {"BB", lista({{"Crédito em Conta Corrente", "01"}, {"Crédito Administrativo", "02"}, {"DOC/TED - Documento de Crédito", "03"},
                    {"Cartão Salário", "04"}, {"Crédito em Conta Poupança", "05"}, {"OP à disposição", "10"},
                    {"Liquidação de Títulos do próprio Banco", "30"}, {"Pagamento de Títulos de outros Bancos", "31"},
                    {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"},
                    {"Tributo - GPS (Guia da Previdência Social)", "17"}, {"Tributo - DARF Simples", "18"}, {"Tributo - DARJ", "21"},
                    {"Tributo - GARE-SP ICMS", "22"}, {"Tributo - GARE-SP DR", "23"}, {"Tributo - GARE-SP ITCMD", "24"}})},
      {"REAL", lista({{"Crédito em Conta Corrente", "01"}, {"Cheque Pagamento / Administrativo", "02"}, {"DOC / TED", "03"},
                      {"Recibo (OP à Disposição)", "10"}, {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                      {"Tributo - DARF Normal", "16"}, {"Tributo - GPS (Guia da Previdência Social)", "17"}, {"Tributo - DARF Simples", "18"},
                      {"Pagamento com Autenticação", "20"}, {"Tributo - GARE SP ICMS", "22"}, {"Tributo - GARE SP DR", "23"},
                      {"Tributo - GARE SP ITCMD", "24"}, {"Tributo - IPVA SP", "25"}, {"Tributo - Licenciamento SP", "26"},
                      {"Tributo - DPVAT SP", "27"}, {"Liquidação de Títulos do Próprio Banco", "30"},
                      {"Pagamento de Títulos de Outros Bancos", "31"}, {"TED - Outra Titularidade", "41"}, {"TED - Mesma Titularidade", "43"}})},
      {"UNIBANCO", lista({{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"}, {"Crédito em Conta Corrente do Unibanco", "02"},
                          {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"}, {"Ordem Pagamento/Cheque Administrativo", "04"},
                          {"Liquidação de Títulos do Próprio Banco", "30"}, {"Pagamento de Títulos de Outros Bancos", "31"},
                          {"Tributo - DARF Simples", "05"}, {"Tributo - DARF Normal", "06"}, {"Tributo - GPS (Guia da Previdência Social)", "07"}})},
      {"CITIBANK", lista({{"DOC COMPE", "071"}, {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
                          {"Cheque administrativo", "073"}, {"Pagamento de título bancário (Ficha de Compensação)", "081"}, {"TED (novo)", "083"}})},
      {"ITAU", lista({{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"}, {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"}, {"DOC \"C\"", "03"},
                      {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"}, {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"}, {"DOC \"D\"", "07"},
                      {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"}, {"PAGAMENTO DE CONCESSIONÁRIAS", "13"}, {"DARF NORMAL", "16"},
                      {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"}, {"DARF SIMPLES", "18"}, {"IPTU", "19"}, {"GARE - SP ICMS", "22"}, {"IPVA", "25"},
                      {"DPVAT", "27"}, {"GR-PR - COM CÓDIGO DE BARRAS", "28"}, {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
                      {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"}, {"TED - OUTRO TITULAR", "41"}, {"TED - MESMO TITULAR", "43"},
                      {"CARTÃO SALÁRIO", "60"}, {"PIX TRANSFERÊNCIA", "45"}, {"PIX QR-CODE", "47"}})},
      {"BRADESCO240", lista({{"Cadastro de favorecidos \t", "99"}, {"Cartão Salário\t", "04"}, {"Cheque Pagamento / Administrativo\t", "02"},
                             {"Crédito em Conta Corrente\t", "01"}, {"Crédito em Conta Poupança\t", "05"}, {"Débito em Conta Corrente\t", "50"},
                             {"Depósito Judicial em Conta Corrente\t", "71"}, {"Depósito Judicial em Poupança\t", "72"}, {"DOC/TED\t", "03"},
                             {"Extrato de Conta Corrente\t", "40"}, {"Extrato de Conta Investimento\t", "73"}, {"Extrato para Gestão de Caixa\t", "70"},
                             {"Liquidação de Títulos do Próprio Banco", "30"}, {"OP à Disposição\t", "10"}, {"Pagamento com Autenticação\t", "20"},
                             {"Pagamento de Contas e Tributos com Código de Barras\t", "11"}, {"Pagamento de Títulos de Outros Bancos", "31"},
                             {"Pix QR-CODE", "47"}, {"Pix Transferência", "45"}, {"TED - Mesma Titularidade \t", "43"},
                             {"TED - Outra Titularidade \t", "41"}, {"TED para Transferência de Conta Investimento\t", "44"},
                             {"Tributo - DARF Normal\t", "16"}, {"Tributo - DARF Simples\t", "18"}, {"Tributo - DARJ\t", "21"},
                             {"Tributo - DPVAT\t", "27"}, {"Tributo - GARE-SP DR\t", "23"}, {"Tributo - GARE-SP ICMS\t", "22"},
                             {"Tributo - GARE-SP ITCMD\t", "24"}, {"Tributo - GPS (Guia da Previdência Social)\t", "17"},
                             {"Tributo - IPTU - Prefeituras\t", "19"}, {"Tributo - IPVA\t", "25"}, {"Tributo - Licenciamento\t", "26"}})},
      {"SANTANDER", lista({{"Crédito em Conta Corrente", "01"}, {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
                           {"Crédito em Conta Poupança", "05"}, {"Ordem de Pagamento/Recibo", "10"},
                           {"Pagamento de Contas e Tributos com Código de Barras", "11"}, {"Tributo - DARF Normal", "16"},
                           {"Tributo - GPS (Guia da Previdência Social)", "17"}, {"Tributo - DARF Simples", "18"}, {"Caixa \"Autenticação\"", "20"},
                           {"Tributo - GARE SP ICMS", "22"}, {"Tributo - GARE SP DR", "23"}, {"Tributo - GARE SP ITCMD", "24"},
                           {"Tributo - IPVA SP, RS e MG", "25"}, {"Tributo - LICENCIAMENTO SP, RS e MG", "26"}, {"Tributo - DPVAT SP, RS e MG", "27"},
                           {"Liquidação de Títulos do Próprio Banco", "30"}, {"Liquidação de Títulos outros Bancos", "31"},
                           {"Ordem de Crédito por Teleprocessamento - OCT", "35"}})},
      {"BRADESCO", lista({{"Crédito Conta Corrente", "01"}, {"Cheque OP - Ordem Pagamento", "02"}, {"DOC - Documento Ordem de Crédito", "03"},
                          {"Crédito Conta Corrente Real Time", "05"}, {"TED CIP", "07"}, {"TED STR", "08"},
                          {"Título de Terceiro (Boleto Bancário)", "31"}, {"Rastreamento de Titulo (DDA)", "30"}})},
      {"HSBC", lista({{"Crédito Conta Corrente", "01"}, {"Crédito Administrativo", "02"}, {"DOC - Documento de Crédito", "03"},
                      {"Crédito em Conta Poupança", "05"}, {"Emissão de Cheque Salário", "07"}, {"Arrecadação de Tributos Federais", "34"},
                      {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"}, {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
                      {" ", ""}})}};
  // Gives a page without an entry, such as SAFRA or SICOOB, something lasting to refer to; a
  // temporary empty list would leave the returned reference dangling.
  static const std::vector<ItemModalidade> vazia;
  // find is used and not the index operator, which cannot be called on a const map and would
  // otherwise add an entry for each unknown page.
  const auto it = listas.find(pagina);
  return it == listas.end() ? vazia : it->second;
}

}  // namespace zorda::finance::payables
