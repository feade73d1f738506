// The NF-e of a document, written and regenerated from its source:
// - ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(p_sequencial_nota, p_origem DEFAULT 'F', p_regerar DEFAULT 0).
//   Origin 'F' (the billing run's outgoing invoice, ZORDA_MAT.NOTA_SAIDA): writes the invoice's NF-e
//   (ZORDA_NFE.NOTA_FISCAL, SITUACAO 'D', FORMA_EMISSAO 1, model 55) with the fiscal content the
//   document carries: the recipient as the invoice's client is registered, the totals, volumes and
//   weights of the invoice, the carrier and the load's vehicle, the ICMS withheld on the order's freight
//   share (its service value, base, rate, value and CFOP, the issuer's city); ties the invoice to it
//   (NOTA_SAIDA.ID_NOTA_FISCAL) and writes one item per invoice item. The access key is the state's
//   IBGE code, "YYMM" of the emission, the company's CNPJ, "55", the series in 3 digits, the number in
//   9, the emission type 1, an 8-digit code drawn at random once (never equal to the number) and the
//   modulus-11 check digit. ORA-20005 for an unknown invoice or one that has an NF-e already; ORA-20006
//   for a company whose state has no IBGE code; ORA-20007 for a first generation of another origin
//   (those documents' own screens write their NF-e).
//   With p_regerar 1 the NF-e of that document and origin (every ORIGEM the table holds: 'F', 'A'
//   standalone invoice, 'ES' inbound note, 'FE'/'FEA'/'FEM' cattle settlement, 'DS' customer return,
//   'DE' cattle return) is written again in place: its id, key, situation and emission form stay, its
//   items are deleted (GERAR_ITEM_NFE writes them again), the content columns of a billed invoice are
//   read again from it, and the products and total values of the other origins from their source
//   note (ZORDA_MAT.NOTA_SAIDA for 'A' and 'DE', ZORDA_MAT.NOTA_ENTRADA for the rest). ORA-20008
//   when that document has no NF-e.
// - ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(p_id_item, p_origem, p_regerar): one item of the NF-e of the
//   item's document, from the source line of its origin (the ITEM_SAIDA_PRODUTO, ITEM_NOTA_SERVICO,
//   ITEM_ENTRADA, ITEM_ESPECIE_NOTA, ITEM_DESCRICAO_NOTA, DEVOLUCAO_CLIENTE_ITEM or ITEM_NOTA_DEVOLUCAO
//   row): product code and description, unit (the line's, else the product's, else "KG"), quantity,
//   unit price and value; CFOP 5101 inside the state, 6101 across and 7101 abroad for outgoing notes,
//   1101, 2101 and 3101 for inbound ones (a foreign partner, state EX, is destination 3); ICMS, PIS and COFINS not levied (CST 041, 07, 07). The billing run's generation
//   writes its items through this same routine; an item of a billed invoice (origin 'F') then gets the
//   taxes the billing works out (calcularTributosFaturamento), so a regeneration keeps them. ORA-20009 for an unknown line or a document without NF-e.
//   A settlement's NF-e of origin 'FE' hands both kinds of line with 'FE': species lines first, then
//   description lines (see origemLinhaGado).
// No commit: the callers commit.
#include "database/standins/standins.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QRandomGenerator>
#include <QSet>

#include <vector>

namespace zorda::database::standins {

namespace {

std::function<quint32()>& fonte() {
  static std::function<quint32()> f;
  return f;
}


QString soNumeros(const QString& s) {
  QString r;
  for (QChar c : s)
    if (c.isDigit()) r += c;
  return r;
}

ora::Value texto(const QString& s) { return s.isEmpty() ? ora::Value() : ora::Value::text(s); }

// The source line of an item by the origin of its NF-e: the source document's number (the NF-e's
// SEQUENCIAL_NOTA), product code, description, unit, quantity, unit price, value and the invoice item.
QString fonteItem(const QString& origem) {
  static const QHash<QString, QString> fontes{
      {QStringLiteral("F"),
       QStringLiteral("SELECT I.SEQUENCIAL_NOTA_SAIDA, TO_CHAR(NVL(I.CODIGO_PRODUTO, P.CODIGO_PRODUTO)),"
                      " NVL(P.DESCRICAO, 'PRODUTO ' || TO_CHAR(I.CODIGO_PRODUTO)),"
                      " NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.CODIGO_UNIDADE_MEDIDA, 'KG')), I.QUANTIDADE, I.VALOR_UNITARIO,"
                      " I.VALOR_TOTAL, I.ID_ITEM_SAIDA_PRODUTO"
                      " FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                      " WHERE I.ID_ITEM_SAIDA_PRODUTO = :I")},
      {QStringLiteral("A"),
       QStringLiteral("SELECT I.SEQUENCIAL_NOTA_SAIDA, TO_CHAR(I.CODIGO_PRODUTO), NVL(I.DESCRICAO, 'PRODUTO ' || TO_CHAR(I.CODIGO_PRODUTO)),"
                      " NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG'), I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, NULL"
                      " FROM ZORDA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_ITEM_NOTA_SERVICO = :I")},
      {QStringLiteral("ES"),
       QStringLiteral("SELECT I.SEQUENCIAL_NOTA_ENTRADA, TO_CHAR(I.CODIGO_MATERIAL),"
                      " NVL(M.DESCRICAO, 'MATERIAL ' || TO_CHAR(I.CODIGO_MATERIAL)),"
                      " NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(I.UNIDADE_ENTRADA, NVL(M.CODIGO_UNIDADE_MEDIDA, 'KG'))), I.QUANTIDADE,"
                      " I.VALOR_UNITARIO, I.VALOR_TOTAL, NULL"
                      " FROM ZORDA_MAT.ITEM_ENTRADA I LEFT JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
                      " WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I")},
      {QStringLiteral("FEA"),
       QStringLiteral("SELECT I.SEQUENCIAL_NOTA_ENTRADA, TO_CHAR(I.ID_ESPECIE_GADO),"
                      " NVL(EG.DESCRICAO, 'ESPECIE ' || TO_CHAR(I.ID_ESPECIE_GADO)), NVL(I.UNIDADE, 'CB'), I.QUANTIDADE,"
                      " I.VALOR_UNITARIO, I.VALOR_TOTAL, NULL"
                      " FROM ZORDA_PEC.ITEM_ESPECIE_NOTA I LEFT JOIN ZORDA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"
                      " WHERE I.ID_ITEM_ESPECIE_NOTA = :I")},
      {QStringLiteral("FEM"),
       QStringLiteral("SELECT I.SEQUENCIAL_NOTA_ENTRADA, TO_CHAR(I.ID_ITEM_DESCRICAO_NOTA), SUBSTR(I.DESCRICAO, 1, 120),"
                      " NVL(I.UNIDADE, 'KG'), CASE WHEN NVL(I.QUANTIDADE, 0) = 0 THEN I.PESO ELSE I.QUANTIDADE END,"
                      " I.VALOR_UNITARIO, I.VALOR_TOTAL, NULL"
                      " FROM ZORDA_PEC.ITEM_DESCRICAO_NOTA I WHERE I.ID_ITEM_DESCRICAO_NOTA = :I")},
      {QStringLiteral("DS"),
       QStringLiteral("SELECT DC.SEQUENCIAL_NOTA_ENTRADA, TO_CHAR(P.CODIGO_PRODUTO),"
                      " NVL(P.DESCRICAO, 'PRODUTO ' || TO_CHAR(I.SEQUENCIAL_PRODUTO)), NVL(P.CODIGO_UNIDADE_MEDIDA, 'KG'),"
                      " I.QUANTIDADE, I.VALOR_UNITARIO, ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2), NULL"
                      " FROM ZORDA_VEN.DEVOLUCAO_CLIENTE_ITEM I"
                      " JOIN ZORDA_VEN.DEVOLUCAO_CLIENTE_NOTA N ON N.ID_DEVOLUCAO_CLIENTE_NOTA = I.ID_DEVOLUCAO_CLIENTE_NOTA"
                      " JOIN ZORDA_VEN.DEVOLUCAO_CLIENTE DC ON DC.ID_DEVOLUCAO_CLIENTE = N.ID_DEVOLUCAO_CLIENTE"
                      " LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                      " WHERE I.ID_DEVOLUCAO_CLIENTE_ITEM = :I")},
      {QStringLiteral("DE"),
       QStringLiteral("SELECT D.SEQUENCIAL_NOTA_SAIDA, TO_CHAR(I.ID_ITEM_NOTA_DEVOLUCAO), SUBSTR(I.DESCRICAO, 1, 120),"
                      " NVL(I.UNIDADE, 'KG'), I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, NULL"
                      " FROM ZORDA_PEC.ITEM_NOTA_DEVOLUCAO I"
                      " JOIN ZORDA_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_DEVOLUCAO = I.SEQUENCIAL_NOTA_DEVOLUCAO"
                      " WHERE I.ID_ITEM_NOTA_DEVOLUCAO = :I")}};
  return fontes.value(origem);
}

// The NF-e of a source document and origin; a species or description line of a cattle settlement
// ('FEA', 'FEM') also belongs to the settlement's NF-e of origin 'FE'.
ora::Value notaDoDocumento(ora::Session& s, const ora::Value& seq, const QString& origem) {
  const auto nota = [&](const QString& o) {
    return queryValue(s, QStringLiteral("SELECT MIN(ID_NOTA_FISCAL) FROM ZORDA_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :S AND ORIGEM = :O"),
                      {{QStringLiteral("S"), seq}, {QStringLiteral("O"), ora::Value::text(o)}});
  };
  ora::Value id = nota(origem);
  if (id.isNull() && (origem == QLatin1String("FEA") || origem == QLatin1String("FEM")))
    id = nota(QStringLiteral("FE"));
  return id;
}

// A settlement of origin 'FE' hands its species lines and then its description lines with that one
// origin, and the two tables number their lines apart: a line id found in only one of them is that
// table's; found in both, it is the species line while the settlement's NF-e still lacks some of its
// species lines (they are written first), else the description line.
QString origemLinhaGado(ora::Session& s, const ora::Value& idItem) {
  const ora::Value especie = queryValue(
      s, QStringLiteral("SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM ZORDA_PEC.ITEM_ESPECIE_NOTA WHERE ID_ITEM_ESPECIE_NOTA = :I"),
      {{QStringLiteral("I"), idItem}});
  const ora::Value descricao = queryValue(
      s, QStringLiteral("SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM ZORDA_PEC.ITEM_DESCRICAO_NOTA WHERE ID_ITEM_DESCRICAO_NOTA = :I"),
      {{QStringLiteral("I"), idItem}});
  if (especie.isNull()) return QStringLiteral("FEM");
  if (descricao.isNull()) return QStringLiteral("FEA");
  const ora::Value nota = notaDoDocumento(s, especie, QStringLiteral("FE"));
  const ora::Value escritos = queryValue(s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :N"),
                                         {{QStringLiteral("N"), nota}});
  const ora::Value linhas = queryValue(
      s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :S"),
      {{QStringLiteral("S"), especie}});
  return escritos.asInteger() < linhas.asInteger() ? QStringLiteral("FEA") : QStringLiteral("FEM");
}

// One item of an NF-e from its source line (idNota null: the NF-e of the line's document).
// Returns the new item's id and its note.
std::pair<ora::Value, ora::Value> gerarItem(ora::Session& s, QString origem, const ora::Value& idItem, ora::Value idNota = {}) {
  if (origem == QLatin1String("FE")) origem = origemLinhaGado(s, idItem);
  const QString fonte = fonteItem(origem);
  if (fonte.isEmpty())
    throw ora::OraError(20009, QStringLiteral("Origem de NF-e desconhecida: %1").arg(origem));
  auto linha = s.prepare(fonte);
  linha->bind(QStringLiteral("I"), idItem);
  linha->execute();
  if (!linha->next())
    throw ora::OraError(20009, QStringLiteral("Item %1 de origem %2 não encontrado.").arg(idItem.debugText(), origem));
  std::vector<ora::Value> v;
  for (int i = 0; i < 8; ++i) v.push_back(linha->value(i));
  if (idNota.isNull()) idNota = notaDoDocumento(s, v[0], origem);
  if (idNota.isNull())
    throw ora::OraError(20009, QStringLiteral("O documento %1 de origem %2 não possui NF-e.").arg(v[0].debugText(), origem));
  const ora::Value novo = ora::Value::integer(s.nextval(QStringLiteral("ZORDA_NFE"), QStringLiteral("SQ_ITEM_NOTA")));
  s.execute(QStringLiteral(
                "INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, ID_ITEM_SAIDA_PRODUTO, CODIGO_PRODUTO,"
                " DESCRICAO, UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO, CFOP, ORIGEM_MERCADORIA, CST_ICMS,"
                " CST_PIS, CST_COFINS)"
                " SELECT :ID, NF.ID_NOTA_FISCAL, :ITEM, :COD, :DESCR, :UN, :QTD, :UNIT, :VAL,"
                " CASE WHEN NVL(NF.TIPO_DOCUMENTO, 1) = 0 THEN CASE NF.DESTINO_OPERACAO WHEN 2 THEN '2101' WHEN 3 THEN '3101'"
                " ELSE '1101' END ELSE CASE NF.DESTINO_OPERACAO WHEN 2 THEN '6101' WHEN 3 THEN '7101' ELSE '5101' END END,"
                " 0, '041', '07', '07'"
                " FROM ZORDA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = :N"),
            {{QStringLiteral("ID"), novo},
             {QStringLiteral("N"), idNota},
             {QStringLiteral("ITEM"), v[7]},
             {QStringLiteral("COD"), v[1]},
             {QStringLiteral("DESCR"), v[2]},
             {QStringLiteral("UN"), v[3]},
             {QStringLiteral("QTD"), v[4]},
             {QStringLiteral("UNIT"), v[5]},
             {QStringLiteral("VAL"), v[6]}});
  return {novo, idNota};
}

// What a billed invoice's NF-e carries, column by column, read from the invoice (its recipient,
// totals, carrier and volumes); written by the generation and again by a regeneration.
const std::vector<std::pair<const char*, const char*>>& conteudoFaturamento() {
  static const std::vector<std::pair<const char*, const char*>> c{
      {"CODIGO_EMPRESA", "NS.CODIGO_EMPRESA"},
      {"ESPECIE", "NVL(NS.ESPECIE, 'NFE')"},
      {"SERIE", "NVL(NS.SERIE, '1')"},
      {"NUMERO_DOCUMENTO", "NS.NOTA_SAIDA"},
      {"DATA_EMISSAO", "NS.DATA_EMISSAO"},
      {"DATA_SAIDA_ENTRADA", "NVL(NS.DATA_SAIDA, NS.DATA_EMISSAO)"},
      {"NOME_DEST", "NVL(C.RAZAO_SOCIAL, C.NOME)"},
      {"ID_ENTIDADE_DEST", "C.ID_ENTIDADE"},
      {"VALOR_TOTAL", "NS.VALOR_TOTAL"},
      {"VALOR_PRODUTOS", "NVL(NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL)"},
      {"VALOR_FRETE", "NVL(NS.FRETE, 0)"},
      {"NATUREZA_OPERACAO", "NVL(CP.DESCRICAO, 'VENDA')"},
      {"INDICADOR_PAGAMENTO", "1"},
      {"FINALIDADE", "1"},
      {"CONSUMIDOR_FINAL", "NVL(C.CONSUMIDOR_FINAL, 0)"},
      {"DESTINO_OPERACAO", ":DEST"},
      {"SEQUENCIAL_TRANSPORTADORA", "NS.SEQUENCIAL_TRANSPORTADORA"},
      {"SEQUENCIAL_ROMANEIO", "NS.SEQUENCIAL_ROMANEIO"},
      {"CATEGORIA", "NS.SEQUENCIAL_CATEGORIA_PEDIDO"},
      {"DEST_CNPJ", ":CNPJ"},
      {"DEST_CPF", ":CPF"},
      {"DEST_IND_IE", "CASE WHEN C.INSCRICAO_ESTADUAL IS NULL THEN 9 ELSE 1 END"},
      {"DEST_IE", "ZORDA.SO_NUMERO(C.INSCRICAO_ESTADUAL)"},
      {"DEST_LOGRADOURO", "C.ENDERECO"},
      {"DEST_BAIRRO", "C.BAIRRO"},
      {"DEST_COD_MUNICIPIO", "TO_CHAR(CI.CODIGO_MUNICIPIO_IBGE)"},
      {"DEST_MUNICIPIO", "CI.DESCRICAO"},
      {"DEST_UF", "NVL(C.UF, CI.UF)"},
      {"DEST_CEP", "ZORDA.SO_NUMERO(C.CEP)"},
      // A foreign partner's country is its registry's; everyone else is in Brazil.
      {"DEST_COD_PAIS", "CASE WHEN :DEST = 3 THEN NVL((SELECT TO_CHAR(PA.CODIGO_BACEN) FROM ZORDA_FIS.PAIS PA"
                        " WHERE PA.ID_PAIS = C.ID_PAIS), '1058') ELSE '1058' END"},
      {"DEST_PAIS", "CASE WHEN :DEST = 3 THEN NVL((SELECT UPPER(PA.DESCRICAO) FROM ZORDA_FIS.PAIS PA"
                    " WHERE PA.ID_PAIS = C.ID_PAIS), 'BRASIL') ELSE 'BRASIL' END"},
      {"DEST_FONE", "ZORDA.SO_NUMERO(C.FONE)"},
      {"MODALIDADE_FRETE", "CASE WHEN NS.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 9 ELSE 0 END"},
      {"PLACA_VEICULO", "R.PLACA_VEICULO"},
      {"UF_PLACA", "R.UF_PLACA"},
      {"QUANTIDADE_VOLUMES", "NS.QUANTIDADE_VOLUMES"},
      {"ESPECIE_VOLUMES", "NS.ESPECIE_VOLUMES"},
      {"MARCA_VOLUMES", "NS.MARCA"},
      {"PESO_LIQUIDO", "NS.PESO_LIQUIDO"},
      {"PESO_BRUTO", "NS.PESO_BRUTO"},
      {"INFORMACOES_COMPLEMENTARES", "NS.OBSERVACOES"},
      // The ICMS withheld on the order's freight share, as the load's freight screen worked it out; the
      // service starts where the goods leave, the issuer's city. Without a withheld value, none of it.
      {"VSERV_TRANSP", "CASE WHEN PD.FRETE_VALOR_ICMS_RETENCAO > 0 THEN PD.FRETE_VALOR_SERVICO_RETENCAO END"},
      {"VBCRET_TRANSP", "CASE WHEN PD.FRETE_VALOR_ICMS_RETENCAO > 0 THEN PD.FRETE_BASE_ICMS_RETENCAO END"},
      {"PICMSRET_TRANSP", "CASE WHEN PD.FRETE_VALOR_ICMS_RETENCAO > 0 THEN PD.FRETE_ALIQUOTA_ICMS_RETENCAO END"},
      {"VICMSRET_TRANSP", "CASE WHEN PD.FRETE_VALOR_ICMS_RETENCAO > 0 THEN PD.FRETE_VALOR_ICMS_RETENCAO END"},
      {"CFOP_RET_TRANSP", "CASE WHEN PD.FRETE_VALOR_ICMS_RETENCAO > 0 THEN TO_CHAR(PD.FRETE_CFOP_RETENCAO) END"},
      {"CMUNFG_RET_TRANSP", "CASE WHEN PD.FRETE_VALOR_ICMS_RETENCAO > 0 THEN (SELECT NP.CODIGO_MUNICIPIO FROM ZORDA_NFE.PARAMETROS NP"
                            " WHERE NP.CODIGO_EMPRESA = NS.CODIGO_EMPRESA) END"}};
  return c;
}

const QString kFonteFaturamento = QStringLiteral(
    " FROM ZORDA_MAT.NOTA_SAIDA NS"
    " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    " LEFT JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.ID_CIDADE"
    " LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
    " LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
    " LEFT JOIN ZORDA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S");

struct DadosFatura {
  QString uf, cnpj, serie, docDest;
  qint64 numero = 0;
  QDateTime emissao;
  bool interestadual = false, exterior = false;
  ora::Value idNota;
  bool existe = false;
};

DadosFatura lerFatura(ora::Session& s, const ora::Value& seq) {
  auto st = s.prepare(QStringLiteral(
      "SELECT NS.CODIGO_EMPRESA, E.UF, E.CGC, NVL(NS.SERIE, '1'), NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_NOTA_FISCAL,"
      " C.UF, ZORDA.SO_NUMERO(C.CGC) FROM ZORDA_MAT.NOTA_SAIDA NS"
      " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
      " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S"));
  st->bind(QStringLiteral("S"), seq);
  st->execute();
  DadosFatura d;
  if (!st->next())
    return d;
  d.existe = true;
  d.uf = st->value(1).isNull() ? QString() : st->value(1).asText();
  d.cnpj = soNumeros(st->value(2).isNull() ? QString() : st->value(2).asText()).rightJustified(14, u'0');
  d.serie = soNumeros(st->value(3).asText()).rightJustified(3, u'0');
  d.numero = st->value(4).isNull() ? 0 : st->value(4).asInteger();
  d.emissao = st->value(5).isNull() ? QDateTime::currentDateTime() : ora::toQDateTime(st->value(5).asDate());
  d.idNota = st->value(6);
  d.interestadual = !st->value(7).isNull() && st->value(7).asText().trimmed().toUpper() != d.uf.trimmed().toUpper();
  d.exterior = !st->value(7).isNull() && st->value(7).asText().trimmed().toUpper() == QLatin1String("EX");
  d.docDest = st->value(8).isNull() ? QString() : st->value(8).asText();
  return d;
}

QHash<QString, ora::Value> bindsConteudo(const DadosFatura& d, const ora::Value& seq) {
  return {{QStringLiteral("S"), seq},
          {QStringLiteral("CNPJ"), texto(d.docDest.size() == 14 ? d.docDest : QString())},
          {QStringLiteral("CPF"), texto(d.docDest.size() == 11 ? d.docDest : QString())},
          {QStringLiteral("DEST"), ora::Value::integer(d.exterior ? 3 : d.interestadual ? 2 : 1)}};
}

void gerarItensFatura(ora::Session& s, const ora::Value& seq, const ora::Value& idNota) {
  auto itens = s.prepare(QStringLiteral("SELECT ID_ITEM_SAIDA_PRODUTO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO"
                                        " WHERE SEQUENCIAL_NOTA_SAIDA = :S ORDER BY ID_ITEM_SAIDA_PRODUTO"));
  itens->bind(QStringLiteral("S"), seq);
  itens->execute();
  std::vector<ora::Value> lista;
  while (itens->next()) lista.push_back(itens->value(0));
  for (const ora::Value& i : lista) gerarItem(s, QStringLiteral("F"), i, idNota);
}

void gerarNFeFaturamento(ora::Session& s, const ora::Value& seq) {
  const DadosFatura d = lerFatura(s, seq);
  if (!d.existe || !d.idNota.isNull())
    throw ora::OraError(20005, QStringLiteral("Nota de saída %1 não encontrada ou já possui NF-e.")
                                   .arg(seq.isNull() ? QString() : seq.debugText()));
  const QString cUF = codigoUfIbge(d.uf);

  // The code is drawn once; a code equal to the number would let the key be guessed.
  const QString numero8 = QString::number(d.numero % 100000000).rightJustified(8, u'0');
  QString codigo;
  do {
    const quint32 v = fonte() ? fonte()() : QRandomGenerator::system()->generate();
    codigo = QString::number(v % 100000000u).rightJustified(8, u'0');
  } while (codigo == numero8);
  const QString chave = rotinas::MontaChaveAcesso({cUF, d.emissao.date(), d.cnpj, 55, d.serie.toLongLong(), d.numero, 1, codigo});

  const qint64 id = s.nextval(QStringLiteral("ZORDA_NFE"), QStringLiteral("SQ_NOTA_FISCAL"));
  QHash<QString, ora::Value> b = bindsConteudo(d, seq);
  b.insert(QStringLiteral("ID"), ora::Value::integer(id));
  b.insert(QStringLiteral("K"), texto(chave));
  b.insert(QStringLiteral("COD"), ora::Value::text(codigo));
  QStringList colunas{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("SITUACAO"), QStringLiteral("FORMA_EMISSAO"),
                      QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("ORIGEM"), QStringLiteral("SEQUENCIAL_NOTA"),
                      QStringLiteral("CHAVE_ACESSO"), QStringLiteral("CODIGO_NUMERICO"), QStringLiteral("MODELO"),
                      QStringLiteral("USUARIO")};
  QStringList valores{QStringLiteral(":ID"), QStringLiteral("'D'"), QStringLiteral("1"), QStringLiteral("1"),
                      QStringLiteral("'F'"), QStringLiteral("NS.SEQUENCIAL_NOTA_SAIDA"), QStringLiteral(":K"),
                      QStringLiteral(":COD"), QStringLiteral("'55'"), QStringLiteral("USER")};
  for (const auto& [coluna, expressao] : conteudoFaturamento()) {
    colunas << QString::fromLatin1(coluna);
    valores << QString::fromLatin1(expressao);
  }
  s.execute(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (%1) SELECT %2").arg(colunas.join(u','), valores.join(u',')) +
                kFonteFaturamento,
            b);
  s.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :ID WHERE SEQUENCIAL_NOTA_SAIDA = :S"), b);
  gerarItensFatura(s, seq, ora::Value::integer(id));
  calcularTributosFaturamento(s, seq, ora::Value::integer(id));
}

// A billed invoice's NF-e written again in place from the invoice.
void regerarConteudoFaturamento(ora::Session& s, const ora::Value& seq, const ora::Value& idNota) {
  const DadosFatura d = lerFatura(s, seq);
  if (!d.existe)
    throw ora::OraError(20008, QStringLiteral("Nota de saída %1 não encontrada.").arg(seq.debugText()));
  QStringList expressoes;
  for (const auto& par : conteudoFaturamento()) expressoes << QString::fromLatin1(par.second);
  auto st = s.prepare(QStringLiteral("SELECT ") + expressoes.join(u',') + kFonteFaturamento);
  const QHash<QString, ora::Value> b = bindsConteudo(d, seq);
  for (auto it = b.cbegin(); it != b.cend(); ++it) st->bind(it.key(), it.value());
  st->execute();
  if (!st->next())
    return;
  QStringList sets;
  QHash<QString, ora::Value> valores{{QStringLiteral("ID"), idNota}};
  int i = 0;
  for (const auto& par : conteudoFaturamento()) {
    const QString nome = QStringLiteral("V%1").arg(i);
    sets << QString::fromLatin1(par.first) + QStringLiteral(" = :") + nome;
    valores.insert(nome, st->value(i++));
  }
  s.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ") + sets.join(u',') + QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID"),
            valores);
}

void gerarNFe(ora::CallContext& c) {
  ora::Session& s = c.session;
  const ora::Value seq = c.arg(0);
  const QString origem = c.arg(1).isNull() ? QStringLiteral("F") : c.arg(1).asText().trimmed().toUpper();
  const bool regerar = !c.arg(2).isNull() && c.arg(2).asInteger() == 1;
  if (!regerar) {
    if (origem != QLatin1String("F"))
      throw ora::OraError(20007, QStringLiteral("A NF-e de origem %1 é gerada pela tela do seu documento.").arg(origem));
    gerarNFeFaturamento(s, seq);
    return;
  }
  static const QSet<QString> origens{QStringLiteral("F"),   QStringLiteral("A"),   QStringLiteral("ES"), QStringLiteral("FE"),
                                     QStringLiteral("FEA"), QStringLiteral("FEM"), QStringLiteral("DS"), QStringLiteral("DE")};
  if (!origens.contains(origem))
    throw ora::OraError(20007, QStringLiteral("Origem de NF-e desconhecida: %1").arg(origem));
  const ora::Value idNota = notaDoDocumento(s, seq, origem);
  if (idNota.isNull())
    throw ora::OraError(20008, QStringLiteral("O documento %1 de origem %2 não possui NF-e.")
                                   .arg(seq.isNull() ? QString() : seq.debugText(), origem));
  s.execute(QStringLiteral("DELETE FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :ID"), {{QStringLiteral("ID"), idNota}});
  if (origem == QLatin1String("F")) {
    regerarConteudoFaturamento(s, seq, idNota);
    return;
  }
  const bool saida = origem == QLatin1String("A") || origem == QLatin1String("DE");
  const QString fonte = saida ? QStringLiteral(" FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S)")
                              : QStringLiteral(" FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :S)");
  s.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET VALOR_PRODUTOS = (SELECT NVL(TOTAL_PRODUTOS, VALOR_TOTAL)") + fonte +
                QStringLiteral(", VALOR_TOTAL = (SELECT VALOR_TOTAL") + fonte + QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID"),
            {{QStringLiteral("S"), seq}, {QStringLiteral("ID"), idNota}});
}

}  // namespace

std::function<quint32()>& fonteCodigoNumericoNFe() { return fonte(); }

void registerZordaNfePkgGerarNfe(ora::Registry& registry) {
  ora::RoutineParam origem = in(QStringLiteral("P_ORIGEM"), ora::OraType::varchar2(3));
  origem.hasDefault = true;
  origem.defaultValue = ora::Value::text(QStringLiteral("F"));
  ora::RoutineParam regerar = in(QStringLiteral("P_REGERAR"), ora::OraType::number());
  regerar.hasDefault = true;
  regerar.defaultValue = ora::Value::integer(0);
  registry.add(procedure(QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number()), origem, regerar}, gerarNFe));
  registry.add(procedure(QStringLiteral("ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE"),
                         {in(QStringLiteral("P_ID_ITEM"), ora::OraType::number()),
                          in(QStringLiteral("P_ORIGEM"), ora::OraType::varchar2(3)), regerar},
                         [](ora::CallContext& c) {
                           const QString origem = c.arg(1).isNull() ? QString() : c.arg(1).asText().trimmed().toUpper();
                           const auto [item, nota] = gerarItem(c.session, origem, c.arg(0));
                           // A billed invoice's item written anew is taxed as the billing taxed it.
                           if (origem == QLatin1String("F"))
                             calcularTributosFaturamento(
                                 c.session,
                                 queryValue(c.session,
                                            QStringLiteral("SELECT SEQUENCIAL_NOTA FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :N"),
                                            {{QStringLiteral("N"), nota}}),
                                 nota, item);
                         }));
}

}  // namespace zorda::database::standins
