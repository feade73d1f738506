/*
 * Writes an imported supplier document to the database and answers the questions a form asks
 * before and during posting. Statements run through Comando, which binds values by name, so only
 * table names, parameter markers, parsed numbers and constant fragments are spliced into SQL text.
 * The header row, cost objects, titles, purchase orders and related documents are tied together by
 * the same entry number, which the caller passes to each function. RecusaDocumentoLancado searches
 * the rows GravaCabecalhoNota inserts, so it has to run before that insert or it would find the
 * document itself. No function here issues a commit or rollback; the surrounding transaction
 * belongs to the caller.
 */
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "platform/engine/exact.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_sql.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <QStringList>
#include <QVariantMap>

#include <cfenv>
#include <cmath>
#include <vector>

namespace zorda::purchasing::xmlimport {

Comando::Comando(const QString& texto) : q_(framework::TomaConsulta(texto.toUtf8())) {}

// Returns the command itself so that bindings can be chained. Nothing is sent by binding: the
// statement runs on executa(), valor() or an open of query().
Comando& Comando::operator()(const char* nome, const QVariant& valor) {
  q_->paramByName(QString::fromLatin1(nome)).setValue(valor);
  return *this;
}

void Comando::executa() {
  q_->execSql();
}

// Closing first makes a query that is still open run again with the values just bound. The value
// is taken into v before the second close, because the field belongs to the open row.
QVariant Comando::valor() {
  q_->close();
  q_->open();
  const QVariant v = q_->isEmpty() ? QVariant() : q_->field(0).value();
  q_->close();
  return v;
}

// Goes through the exact decimal so that a tie is judged on the decimal digits and not on the
// binary fraction: 2.665 gives 2.66 and 2.675 gives 2.68.
double round2(double valor) {
  return round2(ora::Exact::fromNumber(valor)).toDouble();
}
ora::Exact round2(const ora::Exact& valor) {
  return valor.rounded(2, ora::Rounding::HalfEven);
}

// The quantity must not be zero, as the division is not guarded here. 2 over 3 gives 0.666667.
ora::Exact ValorUnitario(const ora::Exact& valor, const ora::Exact& quantidade) {
  return valor.dividedBy(quantidade, 6, ora::Rounding::HalfUp);
}

// Only the finished product is rounded: 3 × 0.3335 = 1.0005 is a tie at the third place and
// becomes 1.000, the even neighbour.
double QuantidadeConvertida(double quantidade, double fator) {
  return (ora::Exact::fromNumber(quantidade) * ora::Exact::fromNumber(fator)).rounded(3, ora::Rounding::HalfEven).toDouble();
}

double ValorLiquidoItem(const data::DataSet& linha) {
  const auto valor = [&linha](const char* n) {
    return ora::Exact::fromNumber(linha.fieldByName(QString::fromLatin1(n)).asFloat());
  };
  ora::Exact liquido = valor("ProdutoValor");
  // A discount that is negative is ignored; subtracting it would raise the net value. The expenses
  // below follow the same rule.
  if (valor("DescontoItem") > ora::Exact()) liquido -= valor("DescontoItem");
  if (valor("DespesasAcessorias") > ora::Exact()) liquido += valor("DespesasAcessorias");
  return liquido.toDouble();
}

// Multiplying before dividing leaves a single rounding: 0.25 percent of 50 is 12.5 / 100 = 0.125,
// which becomes 0.12.
double PercentualEmCentavos(double base, double percentual) {
  return (ora::Exact::fromNumber(base) * ora::Exact::fromNumber(percentual))
      .dividedBy(ora::Exact::fromInteger(100), 2, ora::Rounding::HalfEven)
      .toDouble();
}

namespace {

// The names that differ between the mapping tables; the category column is the same in all of them
// and stands in the statements. Identifiers cannot be bound as parameters, so these go into the
// SQL text and must stay constants of the program.
struct TabelaDePara {
  const char* tabela;
  const char* colunaDe;
  const char* colunaPara;
  const char* id;
  const char* sequencia;
};

const TabelaDePara DeParaNatureza{"ZORDA_MAT.DEPARA_NATUREZA_OPERACAO", "CODIGO_NATUREZA_OPERACAO_DE",
                                  "CODIGO_NATUREZA_OPERACAO_PARA", "ID_DEPARA_NATUREZA_OPERACAO",
                                  "ZORDA_MAT.SQ_DEPARA_NATUREZA_OPERACAO"};
const TabelaDePara DeParaIcms{"ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA", "CODIGO_ST_DE", "CODIGO_ST_PARA", "ID_DEPARA_ST",
                              "ZORDA_MAT.SQ_DEPARA_SITUACAO_TRIBUTARIA"};
const TabelaDePara DeParaIpi{"ZORDA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI_DE", "CODIGO_SITUACAO_IPI_PARA",
                             "ID_DEPARA_ST_IPI", "ZORDA_MAT.SQ_DEPARA_ST_IPI"};
const TabelaDePara DeParaPisCofins{"ZORDA_MAT.DEPARA_ST_PIS_COFINS", "CODIGO_ST_PIS_COFINS_DE", "CODIGO_ST_PIS_COFINS_PARA",
                                   "ID_DEPARA_ST_PIS_COFINS", "ZORDA_MAT.SQ_DEPARA_ST_PIS_COFINS"};

// Counts the rows of this category and DE, then updates or inserts. The update has no further
// condition, so if several rows share the pair they all receive the new PARA. The DE text must be
// in its final padded form, since it is compared exactly.
void aprende(const TabelaDePara& t, const QVariant& categoria, const QString& de, const QString& para) {
  const QString tabela = QLatin1String(t.tabela), colunaDe = QLatin1String(t.colunaDe), colunaPara = QLatin1String(t.colunaPara);
  Comando existe(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND %2 = :DE")
                     .arg(tabela, colunaDe));
  if (existe("CATEGORIA", categoria)("DE", de).valor().toInt() > 0)
    Comando(QStringLiteral("UPDATE %1 SET %2 = :PARA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND %3 = :DE")
                .arg(tabela, colunaPara, colunaDe))("PARA", para)("CATEGORIA", categoria)("DE", de)
        .executa();
  else
    Comando(QStringLiteral("INSERT INTO %1 (%2, SEQUENCIAL_CATEGORIA_ENTRADA, %3, %4) VALUES (%5.NEXTVAL, :CATEGORIA, :DE, :PARA)")
                .arg(tabela, QLatin1String(t.id), colunaDe, colunaPara, QLatin1String(t.sequencia)))("CATEGORIA", categoria)(
        "DE", de)("PARA", para)
        .executa();
}

// The kind an imported invoice is stored under: the document's model (55, 57) or kind as the XML gives it.
QString especieDaNota(const QString& especie) {
  // Matched exactly, including case. Both the model number and the kind's name are accepted, so a
  // value that has already been converted passes through unchanged.
  if (especie == QLatin1String("55") || especie == QLatin1String("NFe"))
    return QStringLiteral("NFe");
  if (especie == QLatin1String("57") || especie == QLatin1String("CTe"))
    return QStringLiteral("CTe");
  // Everything else lands here, such as "01", "04", "06" or an empty text. GravaCabecalhoNota
  // stores this result and RecusaDocumentoLancado searches by it, so a change here also changes
  // which stored invoices are recognised as duplicates.
  return QStringLiteral("NF");
}

}  // namespace

void AprendeMapeamentos(const QVariant& categoria, const data::DataSet& linha) {
  const auto texto = [&linha](const char* n) { return linha.fieldByName(QString::fromLatin1(n)).asString(); };
  aprende(DeParaNatureza, categoria, texto("CfopDe"), texto("CfopPara"));
  const QString icmsDe = texto("IcmsDe");
  // Oracle treats an empty text as NULL, which no equality matches; "000" gives the row a key that
  // the next lookup can find.
  aprende(DeParaIcms, categoria, icmsDe.isEmpty() ? QStringLiteral("000") : icmsDe, texto("IcmsPara"));
  const QString ipiDe = texto("IpiDe");
  // Padding only adds zeros on the left: "50" becomes "050", while a text of three or more
  // characters stays whole. An empty PARA becomes "000".
  aprende(DeParaIpi, categoria, ipiDe.isEmpty() ? QStringLiteral("049") : ipiDe.rightJustified(3, QLatin1Char('0')),
          texto("IpiPara").rightJustified(3, QLatin1Char('0')));
  const QString cofinsDe = texto("CofinsDe");
  if (!cofinsDe.isEmpty()) aprende(DeParaPisCofins, categoria, cofinsDe, texto("CofinsPara"));
}

void AprendeConversao(double material, const QString& unidade, double fator) {
  if (unidade.isEmpty()) return;
  // A lookup without a row gives an invalid value, which toInt() turns into 0, so it leads to the
  // insert just as a count of 0 does.
  if (Comando(sql::Q_BuscaConversao)("CODIGO_MATERIAL", material)("UNIDADE", unidade).valor().toInt() == 0)
    Comando(sql::Q_InsereConversao)("CODIGO_MATERIAL", material)("UNIDADE", unidade)("FATOR_CONVERSAO", fator).executa();
  else
    Comando(sql::Q_AtualizaConversao)("CODIGO_MATERIAL", material)("UNIDADE", unidade)("FATOR_CONVERSAO", fator).executa();
}

void GravaCabecalhoNota(const CabecalhoNota& c) {
  const QString especie = especieDaNota(c.especie);
  Comando modelo(sql::Q_ModeloDocumento);
  // Looked up by the document's own model, not by the converted kind: "NF" covers many models and
  // could no longer tell an energy bill apart.
  modelo("CODIGO", c.especie);
  modelo.query().open();
  // A model the lookup does not know is stored with id 0.
  const double idModelo = modelo.query().isEmpty() ? 0 : modelo.query().field(0).asFloat();
  // Decided by the model code in the lookup's second column, so an unknown model is never treated
  // as an energy bill.
  const bool energia = !modelo.query().isEmpty() && QStringList{"06", "28", "29"}.contains(modelo.query().field(1).asString());
  modelo.query().close();
  // Separates "does not apply" from "not configured": null for a document that is no energy bill,
  // 0 for an energy bill when the parameters are absent, closed or empty, or the column is missing
  // or null.
  const auto parametroMateriais = [&c, energia](const char* coluna) -> QVariant {
    if (!energia) return QVariant();
    if (!c.parametrosMateriais || !c.parametrosMateriais->isActive() || c.parametrosMateriais->isEmpty()) return 0;
    const data::Field* f = c.parametrosMateriais->findField(QString::fromLatin1(coluna));
    return f && !f->isNull() ? f->value() : QVariant(0);
  };
  // A blank code skips the query, and a code without a city also ends as null, so the freight's
  // origin and destination are each optional.
  const auto cidade = [](const QString& codigo) -> QVariant {
    if (codigo.trimmed().isEmpty()) return QVariant();
    const QVariant v = Comando(sql::Q_Cidade)("CODIGO", codigo).valor();
    return v.isNull() ? QVariant() : v;
  };
  // Works on a copy, leaving the caller's structure as it was. A key without the prefix passes
  // unchanged.
  QString chave = c.chave;
  chave.remove(QStringLiteral("NFe"));
  // The XML texts go through ValorXml with 0 as the fallback, while totalProdutos and valorServico
  // arrive as numbers already. The password number is drawn from its sequence while the values are
  // being bound, so each call uses up one.
  Comando(sql::Q_InsereNotaEntrada)("SEQUENCIAL_NOTA_ENTRADA", c.nota)("CODIGO_FORNECEDOR", c.fornecedor)(
      "CODIGO_CLIENTE", c.cliente)("CODIGO_EMPRESA", c.empresa)("NOTA_ENTRADA", c.numero)("SERIE", c.serie)(
      "ESPECIE", especie)("DATA_EMISSAO", c.emissao)("DATA_ENTRADA", c.entrada)(
      "DESPESAS_ACESSORIAS", ValorXml(c.despesas, 0))("VALOR_TOTAL", ValorXml(c.total, 0))(
      "DESCONTOS", ValorXml(c.descontos, 0))("TOTAL_PRODUTOS", c.totalProdutos)(
      "SENHA", framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_SENHA_NOTA")))("VALOR_IPI", ValorXml(c.valorIpi, 0))(
      "FRETE", ValorXml(c.frete, 0))("SEQUENCIAL_CATEGORIA_ENTRADA", c.categoria)("USUARIO", framework::RetornaUsuario())(
      "TIPO_FRETE", c.tipoFrete)("PESO_BRUTO", ValorXml(c.pesoBruto, 0))("PESO_LIQUIDO", ValorXml(c.pesoLiquido, 0))(
      "ESPECIE_VOLUMES", c.especieVolumes)("SUBSTITUICAO_ICMS", ValorXml(c.substituicao, 0))("UF", c.uf)(
      "VALOR_SERVICO", c.valorServico)("PLACA_VEICULO", c.placa)("CHAVE_ACESSO_NFE", chave)("UF_PLACA", c.ufPlaca)(
      "ID_MODELO_DOCUMENTO_EFD", idModelo)("CODIGO_TIPO_LIGACAO", parametroMateriais("CODIGO_TIPO_LIGACAO"))(
      "CODIGO_GRUPO_TENSAO", parametroMateriais("CODIGO_GRUPO_TENSAO"))("ORIGEM_FRETE", cidade(c.municipioOrigem))(
      "DESTINO_FRETE", cidade(c.municipioDestino))("ID_MODALIDADE_TRANSPORTE", c.modalidadeTransporte)(
      "ID_CONTRATO", c.contrato)("VENCIMENTO_PARCELA", c.vencimentoParcela)
      .executa();
}

// Walks the table from its first row and leaves it positioned at the end; a caller that needs its
// current row has to restore it.
void GravaObjetosCusto(data::DataSet& distribuicao, double nota, const QVariant& almoxarifado) {
  for (distribuicao.first(); !distribuicao.eof(); distribuicao.next()) {
    const auto f = [&distribuicao](const char* n) -> data::Field& { return distribuicao.fieldByName(QString::fromLatin1(n)); };
    const double almox = f("CodigoAlmoxarifado").asFloat();
    // Trimmed so that a text of blanks counts as no cost object and is bound as null, not as the
    // number 0.
    const QString objeto = f("CodigoObjetoCusto").asString().trimmed();
    // A warehouse of 0 counts as not filled in and gives way to the invoice's warehouse.
    Comando(sql::Q_InsereDistribuicaoCusto)("CODIGO_MATERIAL", f("ProdutoPara").asFloat())(
        "CODIGO_ALMOXARIFADO", almox != 0 ? QVariant(almox) : almoxarifado)("SEQUENCIAL_NOTA_ENTRADA", nota)(
        "CODIGO_OBJETO_CUSTO", objeto.isEmpty() ? QVariant() : QVariant(objeto.toDouble()))(
        "CODIGO_EMPENHO", f("CodigoContaContabil").value())("VALOR", f("Valor").asFloat())
        .executa();
  }
}

QVariant EmpresaLocalTitulos(double empresa) {
  const QVariant local =
      Comando(sql::Q_ParametroCobranca)("USUARIO", framework::RetornaUsuario().trimmed())("CODIGO_EMPRESA", empresa).valor();
  // A missing row and a row whose column is null both fall back to the company itself, so the
  // result always carries a company.
  return local.isValid() && !local.isNull() ? local : QVariant(empresa);
}

void InsereTituloPagar(const TituloImportado& t) {
  Comando(sql::Q_TituloPagar)("SEQUENCIAL_TITULO_PAGAR", t.titulo)("CODIGO_FORNECEDOR", t.fornecedor)("DATA_EMISSAO", t.emissao)(
      "DATA_VENCIMENTO", t.vencimento)("VALOR", t.valor)("NUMERO_TITULO", t.numero)("CODIGO_EMPRESA", t.empresa)(
      "SEQUENCIAL_NOTA_ENTRADA", t.nota)("CODIGO_EMPRESA_LOCAL", t.empresaLocal)
      .executa();
}

QString AlmoxarifadoNaoPermitido(double almoxarifado, double material) {
  // Any count above 0 permits the pair, and an empty text is the answer for "allowed".
  if (Comando(sql::Q_AlmoxarifadoPermitido)("CODIGO_ALMOXARIFADO", almoxarifado)("CODIGO_MATERIAL", material).valor().toInt() > 0)
    return {};
  // Fifteen significant digits keep long codes readable: with the default of six, 1234567 would
  // appear as 1.23457e+06.
  return QStringLiteral("ATENÇÃO: O almoxarifado ") + QString::number(almoxarifado, 'g', 15) +
         QStringLiteral(" não está permitido para o material/produto ") + QString::number(material, 'g', 15) +
         QStringLiteral("!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
}

void EntregaOrdensCompra(const QStringList& ordens, double nota, const QDate& entrada) {
  if (ordens.isEmpty()) return;
  QStringList marcas;
  // One marker per order: three orders give ":ORDEM0, :ORDEM1, :ORDEM2". The loop that binds the
  // values must build the same names from the same indexes.
  for (int i = 0; i < ordens.size(); ++i) marcas << QStringLiteral(":ORDEM%1").arg(i);
  Comando listadas(QString(sql::Q_OrdensListadas).replace(QStringLiteral("/*ORDENS*/"), marcas.join(QStringLiteral(", "))));
  for (int i = 0; i < ordens.size(); ++i) listadas(qPrintable(QStringLiteral("ORDEM%1").arg(i)), ordens.at(i));
  data::Query& q = listadas.query();
  q.open();
  // The ids are collected and the query closed before any order is recorded, so no cursor is open
  // on the orders while the statements below run. An order the query does not return is skipped
  // without a message.
  std::vector<QVariant> ids;
  for (; !q.eof(); q.next()) ids.push_back(q.field(0).value());
  q.close();
  for (const QVariant& id : ids)
    Comando(sql::Q_InsereOrdemCompra)("SEQUENCIAL_NOTA_ENTRADA", nota)("ID_ORDEM_COMPRA", id)("P_DATA_ENTRADA", entrada).executa();
}

QString ListaMateriaisImportacao(const QStringList& ordens) {
  if (ordens.isEmpty()) return sql::L_Material;
  QStringList condicoes;
  for (const QString& ordem : ordens) {
    // "2024/15" becomes (O.ANO = 2024 AND O.NUMERO = 15). The pieces enter the SQL text only as
    // parsed integers, never as typed. value() gives an empty text for a missing piece, so an
    // entry without "/" fails the number check instead of reading past the list.
    const QStringList partes = ordem.split(QLatin1Char('/'));
    bool anoOk = false, numeroOk = false;
    const long long ano = partes.value(0).trimmed().toLongLong(&anoOk);
    const long long num = partes.value(1).trimmed().toLongLong(&numeroOk);
    // An entry that is not exactly two numbers is dropped silently and the others still count.
    if (partes.size() == 2 && anoOk && numeroOk) condicoes << QStringLiteral("(O.ANO = %1 AND O.NUMERO = %2)").arg(ano).arg(num);
  }
  // With every entry dropped, the marker would be replaced by nothing and leave a broken
  // condition; "1 = 0" keeps the statement valid and matches no order.
  if (condicoes.isEmpty()) condicoes << QStringLiteral("1 = 0");
  return QString(sql::L_MaterialOrdens).replace(QStringLiteral("/*ORDENS*/"), condicoes.join(QStringLiteral(" OR ")));
}

QString ListaObjetosCustoImportacao(const QVariant& conta, double empresa) {
  QString restricao;
  // Without an account the restriction stays empty, and the marker in the lookup's text is simply
  // removed.
  if (conta.isValid() && !conta.isNull() && !conta.toString().trimmed().isEmpty()) {
    Comando contaContabil(sql::Q_ContaContabil);
    contaContabil("CONTA", conta.toDouble())("CODIGO_EMPRESA", empresa);
    data::Query& q = contaContabil.query();
    q.open();
    // Only an account with at least two cost objects narrows the list; with one or none, the
    // user's whole list remains. The account code is written with format 'f' and no decimals so
    // that a large code does not turn into exponent notation.
    if (!q.isEmpty() && q.fieldByName(QStringLiteral("OBJETOS")).asInteger() > 1)
      restricao = QStringLiteral("AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
                                 " WHERE CO.CODIGO_CONTA_CONTABIL = %1)")
                      .arg(QString::number(q.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat(), 'f', 0));
    q.close();
  }
  return QString(sql::L_ObjetoCusto).replace(QStringLiteral("/*CONTA*/"), restricao);
}

QString RecusaDocumentoLancado(double empresa, double entidade, const QString& numero, const QString& serie,
                               const QString& especie, const QString& chave) {
  // The key is compared as stored, and GravaCabecalhoNota stores it without "NFe", so it must be
  // passed here without that prefix. A blank key skips this check and leaves the decision to the
  // second one.
  const QString semEspacos = chave.trimmed();
  if (!semEspacos.isEmpty()) {
    Comando c(QStringLiteral(
        "SELECT SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CHAVE_ACESSO_NFE = :CHAVE ORDER BY SEQUENCIAL_NOTA_ENTRADA"));
    c("CODIGO_EMPRESA", empresa)("CHAVE", semEspacos);
    data::Query& q = c.query();
    q.open();
    if (!q.isEmpty())
      return QStringLiteral("Documento %1 não importado: a chave de acesso %2 já está lançada na nota de entrada %3 (entrada em %4).")
          .arg(numero, semEspacos, q.field(0).asString(), q.field(2).asString());
  }
  bool ehNumero = false;
  const qlonglong n = numero.trimmed().toLongLong(&ehNumero);
  // The second check needs a known entity and a numeric document number; otherwise it is skipped.
  // Leading zeros do not matter, as "001234" is searched as 1234.
  if (entidade > 0 && ehNumero) {
    Comando c(QStringLiteral(
        "SELECT SEQUENCIAL_NOTA_ENTRADA, CHAVE_ACESSO_NFE, TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA FROM ZORDA_MAT.NOTA_ENTRADA"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND NOTA_ENTRADA = :NOTA_ENTRADA"
        " AND CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM ZORDA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = :ID_ENTIDADE)"
        " AND NVL(TRIM(SERIE), ' ') = NVL(TRIM(:SERIE), ' ') AND UPPER(ESPECIE) = UPPER(:ESPECIE) ORDER BY SEQUENCIAL_NOTA_ENTRADA"));
    // The kind is converted as it was when stored. In the statement, a null or blank series equals
    // another null or blank one; a plain comparison with NULL would miss such duplicates.
    c("CODIGO_EMPRESA", empresa)("ID_ENTIDADE", entidade)("NOTA_ENTRADA", n)("SERIE", serie)("ESPECIE", especieDaNota(especie));
    data::Query& q = c.query();
    q.open();
    if (!q.isEmpty())
      return QStringLiteral("Documento %1 não importado: o documento %1 da série %2 deste fornecedor já está lançado na nota de entrada "
                            "%3 (entrada em %4, chave de acesso %5).")
          .arg(numero, serie, q.field(0).asString(), q.field(2).asString(),
               q.field(1).isNull() ? QStringLiteral("não informada") : q.field(1).asString());
  }
  return QString();
}

void GravaDocumentosRelacionados(data::DataSet& docs, double nota, double empresa) {
  const auto doc = [&docs](const char* n) { return docs.fieldByName(QString::fromLatin1(n)).asString(); };
  for (docs.first(); !docs.eof(); docs.next()) {
    // The map is made anew for each row, so nothing found for one document carries over to the
    // next. Each row draws its own id.
    QVariantMap v{{QStringLiteral("ID"), framework::ProximoSequencial(QStringLiteral("zorda_mat.sq_nota_entrada_documentos"))},
                  {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota}};
    const QString chave = doc("chaveacesso"), mod = doc("Mod");
    const QDate emissao = QDate::fromString(doc("DataEmissao"), QStringLiteral("dd/MM/yyyy"));
    if (!chave.isEmpty()) {
      // The starting kind, which stands when no invoice of the company has this key; the loop
      // replaces it when one is found.
      v[QStringLiteral("TIPO")] = QStringLiteral("I");
      Comando busca(sql_v2::Q_NotaFiscalChave);
      busca("CHAVE", chave)("CODIGO_EMPRESA", empresa);
      data::Query& q = busca.query();
      q.open();
      for (; !q.eof(); q.next()) {
        v[QStringLiteral("MODELO")] = QStringLiteral("NFE");
        v[QStringLiteral("CHAVE_ACESSO")] = chave;
        const bool saida = q.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asInteger() == 1;
        v[QStringLiteral("TIPO")] = saida ? QStringLiteral("S") : QStringLiteral("E");
        // Both links are cleared before one is set, so if the key matches an outgoing and an
        // incoming invoice the row keeps only the last one read, in agreement with its TIPO.
        v.remove(QStringLiteral("NOTA_SAIDA_RELACIONADA"));
        v.remove(QStringLiteral("NOTA_ENTRADA_RELACIONADA"));
        v[saida ? QStringLiteral("NOTA_SAIDA_RELACIONADA") : QStringLiteral("NOTA_ENTRADA_RELACIONADA")] =
            q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).value();
      }
      q.close();
    } else if (QStringList{"1", "01", "4", "04"}.contains(mod)) {
      // Only "1", "01", "4" and "04" reach this line, so the last character is enough to tell the
      // two models apart.
      v[QStringLiteral("MODELO")] = mod.endsWith(QLatin1Char('1')) ? QStringLiteral("NF") : QStringLiteral("NFP");
      const QString valor = doc("Valor");
      Comando busca(sql_v2::Q_NotaProdutor);
      // A value that is empty or "0" is bound as null, meaning the document states no value to
      // search by.
      busca("DATA_EMISSAO", emissao)("ESPECIE", doc("especie"))("NUMERO", doc("Nota").toDouble())("SERIE", doc("serie"))(
          "VALOR", valor == QLatin1String("0") || valor.isEmpty() ? QVariant() : QVariant(ValorXml(valor, 0)));
      data::Query& q = busca.query();
      q.open();
      v[QStringLiteral("TIPO")] = QStringLiteral("I");
      // The document's own series, number and emission are kept only when no producer note was
      // found; otherwise the link set below identifies it. This test comes before the loop, which
      // moves the query on.
      if (q.isEmpty()) {
        v[QStringLiteral("SERIE")] = doc("serie");
        v[QStringLiteral("NUMERO_DOCUMENTO")] = doc("Nota").toDouble();
        v[QStringLiteral("DATA_EMISSAO")] = emissao;
      }
      for (; !q.eof(); q.next()) {
        v[QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")] = q.field(0).value();
        v[QStringLiteral("TIPO")] = QStringLiteral("R");
      }
      q.close();
    }
    Comando insere(sql_v2::Q_insereDocReferenciado);
    // A name absent from the map yields an invalid value, so columns that do not apply to the row
    // are bound without one. A row of model "57" without a key, for instance, carries only its id
    // and the entry number. A new key put into the map must be added to this list too, or it will
    // not be written.
    for (const char* n : {"ID", "SEQUENCIAL_NOTA_ENTRADA", "NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "CHAVE_ACESSO",
                          "ID_NOTA_FISCAL_PRODUTOR", "TIPO", "MODELO", "NUMERO_DOCUMENTO", "SERIE", "DATA_EMISSAO"})
      insere(n, v.value(QString::fromLatin1(n)));
    insere.executa();
  }
}

}  // namespace zorda::purchasing::xmlimport
