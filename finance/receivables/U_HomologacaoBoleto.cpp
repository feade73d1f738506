// The homologation check of a boleto's parameters and the divergence report.
#include "finance/receivables/U_HomologacaoBoleto.h"

#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Criptografia.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/data/datasetrowsource.h"
#include "platform/net/charset.h"
#include "platform/ui/messages.h"

namespace zorda::receivables {

using zorda::framework::novaQuery;
using zorda::printing::ReportItem;

namespace {

// The one key layout MontaChaveHomologacao builds; rows whose version is empty or "0" are treated
// as having it.
const QString kVersaoChave = QStringLiteral("1");

// The current state of a check, shared by its steps; cleared before and after every check.
THomologacaoBoleto g_homologacao;

// Assigning a fresh object resets every field at once, so a field added to THomologacaoBoleto is
// cleared as well.
void limpaEstado() { g_homologacao = THomologacaoBoleto(); }

// Says where one value of the key is read. `coluna` is a column name for Boleto, Financeiro and
// Vendas, and null for the other three, whose text is already held in variables of the form.
struct Campo {
  enum Fonte { Boleto, Financeiro, Vendas, Observacao, PostoAgencia, DadosAgencia } fonte;
  const char* coluna;
};

// The sources of the key, in its order (index 46 holds the six agency values).
const Campo kCampos[] = {
    {Campo::Boleto, "NUMERO_DOCUMENTO_BOLETO"},       {Campo::Boleto, "IMPRESSAO_VENCIMENTO_FAT"},
    {Campo::Boleto, "COMPLEMENTO_CEDENTE"},           {Campo::Boleto, "VALOR_MINIMO_BOLETO"},
    {Campo::Boleto, "NAO_EMITE_BOLETO_FATURAMENTO"},  {Campo::Boleto, "TAXA_ADICIONAL"},
    {Campo::Boleto, "PERCENTUAL_MORA_DIARIA"},        {Campo::Boleto, "LOCAL_PAGAMENTO"},
    {Campo::Boleto, "CARTEIRA"},                      {Campo::Boleto, "CARTEIRA_IMPRESSAO"},
    {Campo::Boleto, "ESPECIE_BOLETO"},                {Campo::Boleto, "NOME_CEDENTE"},
    {Campo::Boleto, "IMPRIME_ENDERECO_CEDENTE"},      {Campo::Boleto, "ENDERECO_CEDENTE"},
    {Campo::Boleto, "IMPRIME_SACADOR_AVALISTA"},      {Campo::Boleto, "USO_BANCO_COBRANCA"},
    {Campo::Boleto, "IMPRIME_DIGITO_VERIFICADOR"},    {Campo::Boleto, "NOSSO_NUMERO_REGRA_PADRAO"},
    {Campo::Boleto, "ACEITE_COBRANCA"},               {Campo::Boleto, "CODIGO_CEDENTE_FORMATADO"},
    {Campo::Boleto, "CODIGO_CEDENTE"},                {Campo::Boleto, "DIGITO_CEDENTE"},
    {Campo::Boleto, "CODIGO_EMPRESA_BANCO"},          {Campo::Boleto, "IDENTIFICACAO_EMPRESA_COBRANCA"},
    {Campo::Boleto, "SEQ_CONTA_CORRENTE_DEFAULT"},    {Campo::Boleto, "CONTA_CORRENTE_DEFAULT"},
    {Campo::Boleto, "DIGITO_CONTA_CORRENTE_DEFAULT"}, {Campo::Boleto, "TIPO_CONTA"},
    {Campo::Boleto, "MULTA"},                         {Campo::Boleto, "TIPO_IDENTIFICADOR_BOLETO"},
    {Campo::Boleto, "COBRANCA_REGISTRADA"},           {Campo::Boleto, "TIPO_COBRANCA_CARTEIRA"},
    {Campo::Boleto, "CIP"},                           {Campo::Boleto, "BOLETO_RESPONSABILIDADE"},
    {Campo::Boleto, "DIAS_PROTESTO"},                 {Campo::Boleto, "CODIGO_CONVENIO_PAGAMENTO"},
    {Campo::Boleto, "LINHA_DIGITAVEL_RECIB_PAGADOR"}, {Campo::Boleto, "OPERACAO_DAYCOVAL"},
    {Campo::Boleto, "CODIGO_CEDENTE_DAYCOVAL"},       {Campo::Boleto, "DIGITO_CEDENTE_DAYCOVAL"},
    {Campo::Boleto, "NOME_BENEFICIARIO"},             {Campo::Financeiro, "IMPRIME_COMPROVANTE_ENTREGA"},
    {Campo::Observacao, nullptr},                     {Campo::PostoAgencia, nullptr},
    {Campo::Boleto, "SEQ_CONTA_CORRESPONDENTE"},      {Campo::Boleto, "BANCO_CORRESPONDENTE"},
    {Campo::DadosAgencia, nullptr},                   {Campo::Vendas, "DESCONTO_ABATIMENTO_BOLETO"},
    {Campo::Boleto, "NOSSO_NUMERO_INI"},              {Campo::Boleto, "NOSSO_NUMERO_FIM"},
    {Campo::Boleto, "PREFIXO_BOLETO"},                {Campo::Boleto, "QUANTIDADE_RESTA_MSG"},
    {Campo::Boleto, "FLAG_MENSAGEM"},
};

QString valor(const zorda::data::Query& q, const char* coluna) {
  // A closed or empty query gives empty text instead of being skipped, so the value keeps its
  // place and those after it do not shift.
  if (!q.isActive() || q.isEmpty()) return QString();
  return q.fieldByName(QString::fromLatin1(coluna)).asString();
}

// The pair and title of a divergence row.
void gravaDivergencia(const QString& rotulo, const QString& antigo, const QString& novo) {
  // Account, collection type and title come from g_homologacao, so carregaHomologacao must have
  // run and the title must be set before a difference is written.
  auto q = novaQuery(QStringLiteral(
      "INSERT INTO ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,"
      " SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO)"
      " VALUES (:SEQUENCIAL_CONTA_CORRENTE, :ID_ESPECIE_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :CAMPO_ALTERADO, :VALOR_ANTIGO,"
      " :VALOR_NOVO)"));
  q->paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(g_homologacao.sequencial_conta_corrente);
  q->paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(g_homologacao.Id_especie_cobranca);
  q->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(g_homologacao.Sequencial_titulo_receber);
  q->paramByName(QStringLiteral("CAMPO_ALTERADO")).setAsString(rotulo);
  q->paramByName(QStringLiteral("VALOR_ANTIGO")).setAsString(antigo);
  q->paramByName(QStringLiteral("VALOR_NOVO")).setAsString(novo);
  q->execSql();
}

// Loads the homologation row of the pair into the current state (Id 0 without one).
void carregaHomologacao(double especie, double conta) {
  // The outer join keeps the homologation row even when its account no longer exists; only the
  // description is then empty.
  auto q = novaQuery(QStringLiteral(
      "SELECT H.ID_HOMOLOGACAO_BOLETO, H.HOMOLOGADO, H.CHAVE_BOLETO, H.DATA_CHAVE_BOLETO, H.USUARIO_CHAVE_BOLETO,"
      "       H.VERSAO_CHAVE_BOLETO, CC.NOME DESCRICAO_CONTA"
      "  FROM ZORDA_FIN.HOMOLOGACAO_BOLETO H, ZORDA_FIN.CONTA_CORRENTE CC"
      " WHERE CC.SEQUENCIAL_CONTA_CORRENTE (+) = H.SEQUENCIAL_CONTA_CORRENTE"
      "   AND H.ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"
      "   AND H.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
  q->paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(especie);
  q->paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(conta);
  q->open();
  if (q->isEmpty()) return;
  // A row written without an id (rows registered before the key was kept) counts as a row all the
  // same: it is found and updated by its pair, which is its primary key.
  const double id = q->fieldByName(QStringLiteral("ID_HOMOLOGACAO_BOLETO")).asFloat();
  // An id of 0 becomes -1, because VerificaHomologacaoBoleto reads 0 as "no row for this pair" and
  // would stop there.
  g_homologacao.Id_homologacao_boleto = id != 0 ? id : -1;
  g_homologacao.Homologado = q->fieldValue(QStringLiteral("HOMOLOGADO"));
  g_homologacao.Chave_boleto = q->fieldByName(QStringLiteral("CHAVE_BOLETO")).asString();
  g_homologacao.Data_chave_boleto = q->fieldByName(QStringLiteral("DATA_CHAVE_BOLETO")).asString();
  g_homologacao.Usuario_chave_boleto = q->fieldByName(QStringLiteral("USUARIO_CHAVE_BOLETO")).asString();
  g_homologacao.Versao_chave_boleto = q->fieldByName(QStringLiteral("VERSAO_CHAVE_BOLETO")).asString();
  g_homologacao.Descricao_conta = q->fieldByName(QStringLiteral("DESCRICAO_CONTA")).asString();
  // The pair is stored only when a row was found; gravaDivergencia and renovaChave later take it
  // from here.
  g_homologacao.Id_especie_cobranca = especie;
  g_homologacao.sequencial_conta_corrente = conta;
}

// The cipher works on single-byte codes (1 to 254): the key goes in as its Windows-1252 codes, as the
// stored keys were written, and comes back from them. A character that has no such code, or whose code
// the cipher cannot carry, goes in as "?".
QString cifra(const QString& modo, const QString& texto) {
  using zorda::net::Charset;
  if (modo == QLatin1String("E")) {
    QByteArray codigos = zorda::net::encodeText(texto, Charset::Windows1252);
    for (char& c : codigos)
      if (c == '\0' || static_cast<unsigned char>(c) == 0xFF) c = '?';
    // fromLatin1 turns each byte into the character with the same code, so the cipher sees codes
    // and not Unicode text: the euro sign goes in as 0x80, while "ÿ", whose code is 0xFF, has
    // already become "?".
    return zorda::framework::CriptografaTexto(modo, QString::fromLatin1(codigos), QString());
  }
  // The reverse path: toLatin1 recovers the single-byte codes from the deciphered text, and only
  // then are they read as Windows-1252.
  return zorda::net::decodeText(zorda::framework::CriptografaTexto(modo, texto, QString()).toLatin1(), Charset::Windows1252);
}

// Null, blank and "0" mean not approved, spaces around them ignored; other text counts as
// approved, so "1" and " 1 " are true and " 0 " is false.
bool homologado(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return false;
  const QString t = v.toString().trimmed();
  return !t.isEmpty() && t != QLatin1String("0");
}

void comparaChaves(const QString& chaveNovaCifrada) {
  // A row approved without a stored key is compared as empty text, without calling the cipher.
  const QString antiga = g_homologacao.Chave_boleto.isEmpty()
                             ? QString()
                             : cifra(QStringLiteral("D"), g_homologacao.Chave_boleto);
  // The new key is deciphered too, although its plain text existed a moment before: the round trip
  // puts the same "?" substitutions in both keys, so a character the cipher cannot carry does not
  // show up as a change.
  const QString nova = cifra(QStringLiteral("D"), chaveNovaCifrada);
  const QStringList a = zorda::framework::SeparaTexto(antiga, QStringLiteral("|"));
  const QStringList n = zorda::framework::SeparaTexto(nova, QStringLiteral("|"));
  // Equal lengths allow a comparison by position. Each differing position writes a row of its own,
  // so three changed parameters give three rows; identical keys write none.
  if (a.size() == n.size()) {
    const QStringList& rotulos = RotulosChaveHomologacao();
    // The position also picks the label, so the labels must follow the order of the key's values;
    // a position beyond the list is shown by its number.
    for (int i = 0; i < n.size(); ++i)
      if (a.at(i) != n.at(i)) gravaDivergencia(i < rotulos.size() ? rotulos.at(i) : QString::number(i), a.at(i), n.at(i));
    return;
  }
  // With different lengths the positions no longer refer to the same parameters, so a single row
  // about the count replaces the value by value comparison.
  gravaDivergencia(QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"), QString::number(a.size() - 1),
                   QString::number(n.size() - 1));
  zorda::ui::MessageBox(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                        QStringLiteral(".:: Erro ::."), zorda::ui::MB_OK | zorda::ui::MB_ICONWARNING);
}

// Stores the current key for a pair not yet approved. This happens at every check until HOMOLOGADO
// is set, so the key last stored before approval becomes the reference for comparaChaves.
void renovaChave(const QString& chaveCifrada) {
  // Date and user are read once and used in both statements, so the homologation row and its
  // history entry carry the same moment and name.
  const QDateTime agora = zorda::framework::RetornaDataServidor();
  const QString usuario = zorda::framework::RetornaUsuario();
  bool ok = false;
  // A version that does not convert to an integer is stored as 1.
  const int versao = g_homologacao.Versao_chave_boleto.toInt(&ok);
  // NVL turns a missing HOMOLOGADO into 0 and leaves an existing value alone: renewing a key never
  // approves the pair. The row is found by the pair, which also reaches rows without an id.
  auto u = novaQuery(QStringLiteral(
      "UPDATE ZORDA_FIN.HOMOLOGACAO_BOLETO"
      "   SET CHAVE_BOLETO = :CHAVE_BOLETO, DATA_CHAVE_BOLETO = :DATA_CHAVE_BOLETO, USUARIO_CHAVE_BOLETO = :USUARIO_CHAVE_BOLETO,"
      "       VERSAO_CHAVE_BOLETO = :VERSAO_CHAVE_BOLETO, HOMOLOGADO = NVL(HOMOLOGADO, 0)"
      " WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
  u->paramByName(QStringLiteral("CHAVE_BOLETO")).setAsMemo(chaveCifrada);
  u->paramByName(QStringLiteral("DATA_CHAVE_BOLETO")).setAsDateTime(agora);
  u->paramByName(QStringLiteral("USUARIO_CHAVE_BOLETO")).setAsString(usuario);
  u->paramByName(QStringLiteral("VERSAO_CHAVE_BOLETO")).setAsInteger(ok ? versao : 1);
  u->paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(g_homologacao.Id_especie_cobranca);
  u->paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(g_homologacao.sequencial_conta_corrente);
  u->execSql();

  // Every renewal adds a history row with the title that caused it; the homologation row itself
  // holds only the latest key, date and user.
  auto h = novaQuery(QStringLiteral(
      "INSERT INTO ZORDA_FIN.HISTORICO_HOMOLOGACAO (ID_HISTORICO_HOMOLOGACAO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, TIPO,"
      " SEQUENCIAL_TITULO_RECEBER, USUARIO, DATA)"
      " VALUES (ZORDA_FIN.SQ_HISTORICO_HOMOLOGACAO.NEXTVAL, :SEQUENCIAL_CONTA_CORRENTE, :ID_ESPECIE_COBRANCA, 'B',"
      " :SEQUENCIAL_TITULO_RECEBER, :USUARIO, :DATA)"));
  h->paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(g_homologacao.sequencial_conta_corrente);
  h->paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(g_homologacao.Id_especie_cobranca);
  h->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(g_homologacao.Sequencial_titulo_receber);
  h->paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
  h->paramByName(QStringLiteral("DATA")).setAsDateTime(agora);
  h->execSql();

  zorda::ui::MessageBox(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), QStringLiteral(".:: Advertência ::."),
                        zorda::ui::MB_OK | zorda::ui::MB_ICONWARNING);
}

// The titles checked by this connection's run (key kChaveTitulosHomologacao).
const char* const kTitulosDaExecucao =
    "SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 61";
// The number 61 is written out in several SQL texts; this stops the build if the constant changes,
// since those texts must change with it.
static_assert(kChaveTitulosHomologacao == 61);

}  // namespace

const QStringList& RotulosChaveHomologacao() {
  // Built at the first call and then shared. There are 58 labels for the 53 entries of kCampos,
  // because the agency entry at index 46 covers six of them: labels 46 to 51. From there on a
  // label sits five places after its source, so DESCONTO_ABATIMENTO_BOLETO, source 47, has label
  // 52.
  static const QStringList r{
      QStringLiteral("Número Documento"), QStringLiteral("Impressão Vencimento"), QStringLiteral("Complemento Cedente"),
      QStringLiteral("Valor Mínimo Boleto"), QStringLiteral("Não Imprimir/Enviar Boleto no Faturamento"),
      QStringLiteral("Taxa Adicional"), QStringLiteral("Mora Diária"), QStringLiteral("Local Pagamento"), QStringLiteral("Carteira"),
      QStringLiteral("Carteira Boleto"), QStringLiteral("Espécie Boleto"), QStringLiteral("Nome Cedente"),
      QStringLiteral("Imprime Endereço Cedente"), QStringLiteral("Endereço Cedente"), QStringLiteral("Imprime Sacador Avalista"),
      QStringLiteral("Uso Banco"), QStringLiteral("Imprime Dígito Verificador"), QStringLiteral("Seguir Regra Padrão para o Nosso Número"),
      QStringLiteral("Aceite"), QStringLiteral("Código Cedente Formatado"), QStringLiteral("Código Cedente"),
      QStringLiteral("Dígito Cedente"), QStringLiteral("Código Empresa Banco"), QStringLiteral("Identificação Empresa"),
      QStringLiteral("Sequencial Conta Corrente Default"), QStringLiteral("Conta Corrente Default"),
      QStringLiteral("Dígito Conta Corrente Default"), QStringLiteral("Tipo Conta"), QStringLiteral("Multa"),
      QStringLiteral("Tipo Identificador Boleto"), QStringLiteral("Cobrança Registrada"), QStringLiteral("Tipo Cobrança"),
      QStringLiteral("CIP"), QStringLiteral("Responsabilidade Boleto"), QStringLiteral("Dias Protesto"),
      QStringLiteral("Convênio Pagamento"), QStringLiteral("Imprime Linha Digitável no Recibo do Pagador"),
      QStringLiteral("Operação DAYCOVAL"), QStringLiteral("Código Cedente DAYCOVAL"), QStringLiteral("Dígito Cedente DAYCOVAL"),
      QStringLiteral("Nome Beneficiário"), QStringLiteral("Imprime Comprovante Entrega"), QStringLiteral("Observação"),
      QStringLiteral("Posto Agência"), QStringLiteral("Conta Correspondente"), QStringLiteral("Banco Correspondente"),
      QStringLiteral("Agencia Default"), QStringLiteral("Dígito Agência Default"), QStringLiteral("Agência Correspondente"),
      QStringLiteral("Dígito Agência Correspondente"), QStringLiteral("Conta Correspondente"),
      QStringLiteral("Dígito Conta Correspondente"), QStringLiteral("Desconto Abatimento Boleto"), QStringLiteral("Início Faixa"),
      QStringLiteral("Fim Faixa"), QStringLiteral("Prefixo/Código Convenio"), QStringLiteral("Quantidade para Aviso"),
      QStringLiteral("Exibir Aviso de Término da Faixa")};
  return r;
}

// The order of the values is part of the stored format. Moving, adding or removing a source makes
// keys already approved differ from new ones, and RotulosChaveHomologacao has to change in step.
QString MontaChaveHomologacao(TF_eDocImpressaoBoleto* form) {
  QStringList valores;
  for (const Campo& c : kCampos) {
    switch (c.fonte) {
      case Campo::Boleto: valores << valor(form->Q_Impressao_Boleto_Laser, c.coluna); break;
      case Campo::Financeiro: valores << valor(form->Q_ParametrosFinanceiro, c.coluna); break;
      case Campo::Vendas: valores << valor(form->Q_Parametros, c.coluna); break;
      // This text and the two after it are variables of the form, so they must already belong to
      // the current title when the check starts.
      case Campo::Observacao: valores << form->V_ObservacaoBoleto; break;
      case Campo::PostoAgencia: valores << form->V_PostoAgencia; break;
      // One entry that has to bring its six values already joined by "|", empty ones included: 52
      // single values plus these six make 58, matching the labels. With fewer separators, all
      // later values would move under the wrong label.
      case Campo::DadosAgencia: valores << form->V_DadosAgenciaBoleto; break;
    }
  }
  return valores.join(u'|');
}

void IniciaVerificacaoHomologacao() {
  // Meant to run once before a series of titles. Every check adds its title to this list, and the
  // report and the question for title 0 read it, so without this step titles of an earlier series
  // would still be included.
  novaQuery(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 61"))->execSql();
}

// Checks the title on the current row of the boleto query: it drops the title's old differences,
// registers it for the report, loads the pair's homologation row and builds the key. An approved
// pair has its key compared, any other has it renewed. The result is left in the tables, where
// ExisteDivergenciaHomologacao and the report find it.
void VerificaHomologacaoBoleto(TF_eDocImpressaoBoleto* form) {
  auto& q = form->Q_Impressao_Boleto_Laser;
  limpaEstado();
  if (!q.isActive() || q.isEmpty()) return;
  // The destructor clears the shared state on each return and also when a query throws, so the
  // next title cannot inherit this one's data.
  struct Limpa {
    ~Limpa() { limpaEstado(); }
  } limpa;
  const double titulo = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
  // This title's rows only: another workstation's check keeps its own.
  {
    // Earlier differences go first: a title checked twice would otherwise show them twice, and one
    // corrected in between would still show the old ones.
    auto d = novaQuery(QStringLiteral("DELETE FROM ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :T"));
    d->paramByName(QStringLiteral("T")).setAsFloat(titulo);
    d->execSql();
    // The title is registered even if no homologation row or difference turns up later. NOT EXISTS
    // keeps one row per title when it is printed again in the same series.
    auto k = novaQuery(QStringLiteral(
        "INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 61, :T FROM DUAL"
        " WHERE NOT EXISTS (SELECT 1 FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 61 AND NUMERO = :T)"));
    k->paramByName(QStringLiteral("T")).setAsFloat(titulo);
    k->execSql();
  }
  limpaEstado();
  const QVariant correspondente = q.fieldValue(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
  // The correspondent account takes precedence when it is filled: with correspondent 30 and
  // default 12 the check uses 30, and with a null correspondent it uses 12.
  const double conta = (correspondente.isNull() || !correspondente.isValid())
                           ? q.fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).asFloat()
                           : correspondente.toDouble();
  const double especie = q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat();
  carregaHomologacao(especie, conta);
  // No homologation row for this pair means nothing to compare or renew, so no message appears
  // either.
  if (g_homologacao.Id_homologacao_boleto == 0) return;
  // Set after the load and before the comparison or renewal, since both write this title into
  // their rows.
  g_homologacao.Sequencial_titulo_receber = titulo;
  // Rows from before versions were kept get the current one here, in memory; renovaChave writes it
  // to the table, while comparaChaves leaves the row as it is.
  if (g_homologacao.Versao_chave_boleto.isEmpty() || g_homologacao.Versao_chave_boleto == QLatin1String("0"))
    g_homologacao.Versao_chave_boleto = kVersaoChave;
  QString chave;
  // The key is built only for the known layout, and an empty key is not passed to the cipher.
  if (g_homologacao.Versao_chave_boleto == kVersaoChave) chave = MontaChaveHomologacao(form);
  if (!chave.isEmpty()) chave = cifra(QStringLiteral("E"), chave);
  // Approval decides the direction: once approved, the stored key stays fixed and the new one is
  // measured against it; before that, the new key replaces it.
  if (homologado(g_homologacao.Homologado))
    comparaChaves(chave);
  else
    renovaChave(chave);
}

bool ExisteDivergenciaHomologacao(double titulo) {
  // Title 0 asks about all titles registered in the current series, through the CLAUSULA_IN
  // subquery; any other value asks about that title alone. The two texts differ in their
  // parameters, so :T is bound only in the second case.
  auto q = novaQuery(titulo != 0 ? QStringLiteral("select count(1)qtde from ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"
                                                  " where SEQUENCIAL_TITULO_RECEBER = :T")
                                 : QStringLiteral("select count(1)qtde from ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"
                                                  " where SEQUENCIAL_TITULO_RECEBER in (") +
                                       QString::fromLatin1(kTitulosDaExecucao) + u')');
  if (titulo != 0) q->paramByName(QStringLiteral("T")).setAsFloat(titulo);
  q->open();
  return q->field(0).asFloat() > 0;
}

// ---------------------------------------------------------------- the divergence report

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(zorda::ui::TComponent* owner)
    : TFilter(owner, QStringLiteral("F_Rel_DivergenciaHomologacao")), Q_DivergenciaHomologacaoBoleto(&zorda::framework::DataModule_Library->Database1) {
  Q_DivergenciaHomologacaoBoleto.name = QStringLiteral("Q_DivergenciaHomologacaoBoleto");
  // The outer joins keep a difference in the report even when its account, bank, agency or title
  // cannot be found. The company comes from the account and, if that has none, from the title;
  // company 3 is shown as "(03)" before its name. Only titles registered in this series are read,
  // ordered by the changed field.
  Q_DivergenciaHomologacaoBoleto.sql().setText(QStringLiteral(
      "SELECT CC.NUMERO_CONTA || '-' || CC.DIGITO || ' - ' || CC.NOME CONTA,"
      "       E.ID_ESPECIE_COBRANCA || ' - ' || E.DESCRICAO ESPECIE,"
      "       D.SEQUENCIAL_TITULO_RECEBER,"
      "       '(' || LPAD(EMP.CODIGO_EMPRESA, 2, '0') || ')' || EMP.RAZAO_SOCIAL EMPRESA,"
      "       B.CODIGO_BANCO || ' - ' || B.NOME BANCO,"
      "       A.NUMERO_AGENCIA || ' - ' || A.NOME AGENCIA,"
      "       D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO"
      "  FROM ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D, ZORDA_FIN.CONTA_CORRENTE CC, ZORDA_FIN.ESPECIE_COBRANCA E,"
      "       ZORDA_FIN.AGENCIA A, ZORDA_FIN.BANCO B, ZORDA_FIS.EMPRESA EMP, ZORDA_FIN.TITULO_RECEBER T"
      " WHERE CC.SEQUENCIAL_CONTA_CORRENTE (+) = D.SEQUENCIAL_CONTA_CORRENTE"
      "   AND E.ID_ESPECIE_COBRANCA (+) = D.ID_ESPECIE_COBRANCA"
      "   AND A.SEQUENCIAL_AGENCIA (+) = CC.SEQUENCIAL_AGENCIA"
      "   AND B.CODIGO_BANCO (+) = A.CODIGO_BANCO"
      "   AND T.SEQUENCIAL_TITULO_RECEBER (+) = D.SEQUENCIAL_TITULO_RECEBER"
      "   AND EMP.CODIGO_EMPRESA (+) = NVL(CC.CODIGO_EMPRESA, T.CODIGO_EMPRESA)"
      "   AND D.SEQUENCIAL_TITULO_RECEBER IN (") +
      QString::fromLatin1(kTitulosDaExecucao) + QStringLiteral(")"
      " ORDER BY D.CAMPO_ALTERADO"));
}

TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() = default;

// Builds the layout and binds it to the query. The report gets a bare pointer to fonte_, which
// this object owns, so the report must not outlive this object, and a second call replaces the
// source the earlier report still points to.
std::unique_ptr<zorda::printing::Report> TF_Rel_DivergenciaHomologacao::ppRelatorio() {
  auto r = std::make_unique<zorda::printing::Report>();
  r->title = lblTitulo;
  auto& cab = r->pageHeader;
  cab.name = QStringLiteral("cabecalho");
  cab.height = 52;
  if (!logotipoCarregado_) {
    // Set before loading, so a failed attempt is not repeated; the exception is swallowed and the
    // report goes out with an empty picture.
    logotipoCarregado_ = true;
    try {
      logotipo_ = zorda::framework::CarregaLogotipo();
    } catch (...) {
      logotipo_ = QImage();
    }
  }
  cab.add(ReportItem::picture(QStringLiteral("imgLogo"), QRectF(0, 0, 30, 15), logotipo_));
  cab.add(ReportItem::label(QStringLiteral("lblTitulo"), QRectF(35, 2, 150, 6), lblTitulo));
  // Places a caption and its value on one header line: "lblBanco" at height 23 also creates
  // "lblBanco_valor" at the same height, fed by the column BANCO.
  auto par = [&](const char* nome, double y, const QString& rotulo, const char* campo) {
    cab.add(ReportItem::label(QString::fromLatin1(nome), QRectF(0, y, 32, 5), rotulo));
    cab.add(ReportItem::dataField(QString::fromLatin1(nome) + QStringLiteral("_valor"), QRectF(33, y, 160, 5), QString::fromLatin1(campo)));
  };
  par("lblEmpresa", 18, QStringLiteral("Empresa:"), "EMPRESA");
  par("lblBanco", 23, QStringLiteral("Banco:"), "BANCO");
  par("lblAgencia", 28, QStringLiteral("Agência:"), "AGENCIA");
  par("lblConta", 33, QStringLiteral("Conta Corrente:"), "CONTA");
  par("lblEspecie", 38, QStringLiteral("Espécie Cobrança:"), "ESPECIE");
  // Left edges and widths (0/60, 62/65, 129/65) are the same as those of the detail memos below;
  // change them together or the headings leave their columns.
  cab.add(ReportItem::label(QStringLiteral("lblCampo"), QRectF(0, 46, 60, 5), QStringLiteral("Campo Alterado")));
  cab.add(ReportItem::label(QStringLiteral("lblAntigo"), QRectF(62, 46, 65, 5), QStringLiteral("Valor Antigo")));
  cab.add(ReportItem::label(QStringLiteral("lblNovo"), QRectF(129, 46, 65, 5), QStringLiteral("Valor Novo")));
  r->detail.name = QStringLiteral("detalhe");
  r->detail.height = 5;
  // The memo is created with no text of its own and gets its column through the reference add
  // returns.
  r->detail.add(ReportItem::memo(QStringLiteral("mmCampo"), QRectF(0, 0, 60, 5), QString())).field = QStringLiteral("CAMPO_ALTERADO");
  r->detail.add(ReportItem::memo(QStringLiteral("mmAntigo"), QRectF(62, 0, 65, 5), QString())).field = QStringLiteral("VALOR_ANTIGO");
  r->detail.add(ReportItem::memo(QStringLiteral("mmNovo"), QRectF(129, 0, 65, 5), QString())).field = QStringLiteral("VALOR_NOVO");
  auto& rod = r->pageFooter;
  rod.name = QStringLiteral("rodape");
  rod.height = 6;
  rod.add(ReportItem::label(QStringLiteral("lblSistema"), QRectF(0, 0, 50, 5), QStringLiteral("NORVALIS Software")));
  rod.add(ReportItem::label(QStringLiteral("lblUsuarioRotulo"), QRectF(60, 0, 16, 5), QStringLiteral("Usuário:")));
  // The user name is copied while the layout is built, so it has to be set before this method is
  // called, as the title does.
  rod.add(ReportItem::label(QStringLiteral("lblUsuario"), QRectF(77, 0, 55, 5), lblUsuario));
  rod.add(ReportItem::label(QStringLiteral("lblEmissaoRotulo"), QRectF(135, 0, 17, 5), QStringLiteral("Emissão:")));
  rod.add(ReportItem::system(QStringLiteral("lblEmissao"), QRectF(153, 0, 42, 5), zorda::printing::SystemField::DateTime,
                             QStringLiteral("dd/MM/yyyy hh:mm")));
  fonte_ = std::make_unique<zorda::data::DataSetRowSource>(Q_DivergenciaHomologacaoBoleto);
  r->data = fonte_.get();
  return r;
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
  // Closes the query on the normal exit and on an exception. It is declared before the report, so
  // the report is destroyed first and the query it reads is closed afterwards.
  struct Fecha {
    zorda::data::Query& q;
    ~Fecha() { q.close(); }
  } fecha{Q_DivergenciaHomologacaoBoleto};
  // Closing first forces a fresh read, so differences written since an earlier preview are
  // included.
  Q_DivergenciaHomologacaoBoleto.close();
  Q_DivergenciaHomologacaoBoleto.open();
  // ppRelatorio copies both texts into its items, hence they are assigned before it is called.
  lblUsuario = zorda::framework::RetornaUsuario();
  lblTitulo = QStringLiteral("Divergências Homologação Boleto");
  auto r = ppRelatorio();
  // The preview has to be done with the rows by the time it returns, because the query closes when
  // this method ends.
  r->preview();
}

}  // namespace zorda::receivables
