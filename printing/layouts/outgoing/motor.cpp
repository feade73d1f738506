/*
 * Prints outgoing invoices for a form described by a Membro: executa selects the invoices, then
 * for each one settles its number, runs the member's hooks for header, titles, items and footer,
 * and records the printing. Execucao carries the state those steps share: the current line, the
 * rows on the sheet, the sheet number and the running total carried from sheet to sheet. The item
 * rows go through one of several walks, chosen by the member's Transporte, which differ in when
 * they check for a full sheet. Number, header, items, observations and footer must stay in that
 * order, since each step starts from the line and totals the one before it left. Database changes
 * for an invoice sit in one transaction, confirmed only after its footer has been placed.
 */
#include "printing/layouts/outgoing/motor.h"

#include "billing/invoices/U_nota_faturada.h"
#include "billing/invoices/U_nota_faturada_impressao_sql.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/connection.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/printerports.h"
#include "platform/printing/printerror.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zorda::layouts::saida {

namespace sqln = billing::sql_nota_faturada;
using printing::TRDprint;

// ---- Execucao

data::Query& Consultas::consulta(const QString& sql) {
  // Queries are kept by their full SQL text, so a statement is built once per run and two callers
  // with the same text share one query object. Asking for a text again closes it, which drops any
  // result another caller is still reading.
  std::unique_ptr<data::Query>& q = consultas_[sql];
  if (!q)
    q = framework::novaQuery(sql);
  q->close();
  return *q;
}

// With numeroSimples the number is unpadded and cut to its last six digits: 123 gives "123" and
// 1234567 gives "234567". Without it or seisDigitos the mask pads with zeros, so 123 gives
// "000123".
QString Execucao::numeroTexto() const {
  if (m.numeroSimples) {
    const QString t = QString::number(qlonglong(numero));
    return t.size() > 6 ? t.right(6) : t;
  }
  return m.seisDigitos ? NumeroSeisDigitos(numero) : printing::formatNumber(numero, QStringLiteral("000000"));
}

// Lays the number of this run over the invoice row, so hooks must read NUMERO or NUMERO_TEXTO for
// it. NOTA_SAIDA in the same row is still the stored number, which differs when a number was just
// drawn or came from the operator.
Registro Execucao::nota() const {
  Registro r(&f.Q_Imprime_Nota);
  r.define(QStringLiteral("NUMERO"), numero);
  r.define(QStringLiteral("NUMERO_TEXTO"), numeroTexto());
  return r;
}

// The first piece goes on the current line, which the caller has already advanced; each later
// piece moves down first, so the line is left on the last piece printed. In line-by-line forms the
// move goes through proximaLinha, so a long text can continue on a new sheet.
void Execucao::imprimeTextoMultilinha(const QString& texto, int coluna) {
  QStringList pecas = LinhasDoTexto(texto);
  const bool linhaALinha = m.transporte.linhaALinha;
  if (linhaALinha && pecas.size() > 1 && pecas.last().isEmpty())
    pecas.removeLast();  // a text ending in a carriage return takes no empty last line
  for (int i = 0; i < pecas.size(); ++i) {
    if (i > 0) {
      if (linhaALinha) {
        proximaLinha();
      } else {
        ++linha;
        ++contagem;
      }
    }
    rd.Imp(linha, coluna, pecas.at(i));
  }
}

// Moves to the next item line and breaks the sheet when that line is one too many. With a capacity
// of 14, the 15th request prints the carry-out on that line, opens a sheet with its header, puts
// the carry-in on the first item line and leaves the caller on the second. Callers must print
// after this call, at the line it leaves.
void Execucao::proximaLinha() {
  ++linha;
  ++contagem;
  ++naFolha;
  const Transporte& t = m.transporte;
  if (!t.linhaALinha || t.capacidade <= 0 || naFolha <= t.capacidade)
    return;
  const QString total = data::formatDecimal(acumulado, t.mascara);
  rd.Imp(linha, t.colunaTexto, t.textoATransportar + total);
  if (t.asteriscos)
    t.asteriscos(*this);
  rd.Novapagina();
  ++folha;
  // This walk does not count sheets beforehand, so the total simply follows the current sheet and
  // is final only after the last row.
  folhas = folha;
  if (m.cabecalho)
    m.cabecalho(*this);
  linha = m.linhaAntesDosItens + 1;
  rd.Imp(linha, t.colunaTexto, t.textoDeTransporte + total);
  naFolha = 2;  // the carry-in line and the line that asked
  ++linha;
}

void Execucao::verificaTransporte() {
  const Transporte& t = m.transporte;
  if (naFolha >= t.capacidade - entrada && linhasDaNota > t.capacidade) {
    transporta = true;
    ++linha;
    if (!simula) {
      rd.Imp(linha, t.colunaTexto, t.textoATransportar + data::formatDecimal(acumulado, t.mascara));
      if (t.asteriscos)
        t.asteriscos(*this);
      rd.Novapagina();
    }
    ++folha;
    if (!simula && m.cabecalho)
      m.cabecalho(*this);
    linha = m.linhaAntesDosItens;
    naFolha = 0;
  }
  ++linha;
  // With a total of zero or less no carry-in is printed and transporta stays set, so the line
  // appears before the first later row at which the total has become positive.
  if (transporta && acumulado > ora::Exact()) {
    if (!simula)
      rd.Imp(linha, t.colunaDeTransporte, t.textoDeTransporte + data::formatDecimal(acumulado, t.mascara));
    entrada = 1;
    transporta = false;
    ++linha;
  }
}

void Execucao::imprimeTextoVerificado(const QString& texto, int coluna) {
  --linha;
  QString peca;
  for (const QChar c : texto) {
    if (c == u'\r') {
      verificaTransporte();
      ++naFolha;
      ++linhasDaNota;
      if (!peca.isEmpty() && !simula)
        rd.Imp(linha, coluna, peca);
      peca.clear();
    } else if (c != u'\n') {
      peca += c;
    }
  }
  if (!peca.isEmpty()) {
    ++naFolha;
    ++linha;
    if (!simula)
      rd.Imp(linha, coluna, peca);
  }
}

// Lists the items whose price-list price is strictly above their unit price, in side-by-side
// blocks with their own headings. With cabeca 52 and ultima 56, the heading goes on 52 and entries
// on 53 to 56; the fifth entry starts a new block, p.passo columns to the right, at 52 again. The
// item query is walked to its end, so its current row changes for whoever reads it next.
void Execucao::imprimePautaFiscal(const PautaFiscal& p) {
  data::Query& tabela = consulta(p.tabela);
  tabela.open();
  const QVariant tabelaPauta = tabela.eof() ? QVariant() : tabela.fieldByName(QStringLiteral("tabela_pauta")).value();
  int entradas = 0, linha = p.cabeca, colunaCodigo = p.colunaCodigo, colunaPreco = p.colunaPreco;
  bool legenda = false;
  data::Query& itens = f.Q_Item_Nota;
  data::Query& pauta = f.Q_VerificaPauta;
  // The item columns, found once: the items stay open over the loop.
  const data::Field& produto = itens.fieldByName(QStringLiteral("Sequencial_Produto"));
  const data::Field& unitario = itens.fieldByName(QStringLiteral("VALOR_UNITARIO"));
  const data::Field& codigo = itens.fieldByName(QStringLiteral("CODIGO_PRODUTO"));
  for (itens.first(); !itens.eof(); itens.next()) {
    pauta.close();
    pauta.paramByName(QStringLiteral("Sequencial_Produto")).setValue(produto.value());
    pauta.paramByName(QStringLiteral("Sequencial_Tabela_Preco")).setValue(tabelaPauta);
    pauta.open();
    if (pauta.eof())
      continue;
    // Both prices on their decimals, as the database holds them.
    const ora::Exact preco = ora::Exact::fromNumber(pauta.fieldByName(QStringLiteral("PRECO")).asFloat());
    if (!(preco > ora::Exact::fromNumber(unitario.asFloat())))
      continue;
    ++entradas;
    // At most twelve entries are printed, and none if the heading line is not above the last line.
    // Further items are still looked up but placed nowhere.
    if (linha >= p.ultima || entradas > 12)
      continue;
    if (linha++ == p.cabeca) {
      if (!legenda)
        rd.Imp(p.legenda.first, p.legenda.second, QStringLiteral("Pauta Fiscal:"));
      legenda = true;
      rd.Imp(p.cabeca, colunaCodigo, QStringLiteral("Produto   Valor Pauta"));
    }
    rd.Imp(linha, colunaCodigo, rotinas::AlinhaDireita(codigo.asString(), 7));
    rd.Imp(linha, colunaPreco,
           rotinas::AlinhaDireita(CentavosExatos(preco, QStringLiteral("#,###,##0.00")), 12));
    if (linha + 1 > p.ultima) {
      linha = p.cabeca;
      colunaCodigo += p.passo;
      colunaPreco += p.passo;
    }
  }
}

// Returns one "code-NCM" entry per distinct classification among the invoice's products. The
// statement has no ORDER BY, so callers must not count on any order. The tag becomes part of the
// SQL text and so of the key under which the query is kept.
QStringList Execucao::classificacoesFiscais(const QString& tag) {
  data::Query& q = consulta(QStringLiteral(" SELECT ") + tag +
                            QStringLiteral(" DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, \n"
                                           "        CF.CODIGO_NCM Classificacao_Fiscal \n"
                                           "   FROM Zorda_Fis.Classificacao_Fiscal CF, \n"
                                           "        ZORDA_VEN.PRODUTO P, \n"
                                           "        ZORDA_VEN.ITEM_SAIDA_PRODUTO NS \n"
                                           "  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal \n"
                                           "    AND P.Sequencial_Produto                = NS.Sequencial_Produto \n"
                                           "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA "));
  q.paramByName(QStringLiteral("SEQ_NOTA")).setValue(f.Q_Imprime_Nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
  q.open();
  static const PosicaoDoCampo codigo, ncm;
  QStringList entradas;
  for (q.first(); !q.eof(); q.next()) {
    const Registro r(&q);
    entradas << r.texto(QStringLiteral("Codigo_Classificacao"), &codigo) + u'-' + r.texto(QStringLiteral("Classificacao_Fiscal"), &ncm);
  }
  q.close();
  return entradas;
}

// Cuts the amount in words into slices by character count, without regard to word ends: 25
// characters at a width of 10 give slices of 10, 10 and 5. A quantas of zero or less means no
// limit, and then largura must be above zero or the rest never shrinks. The whole text stays in
// f.extenso for later use unless consome clears it.
QStringList Execucao::extenso(double valor, int largura, int quantas, bool consome) {
  f.Extenso1.Value = valor;
  f.extenso = f.Extenso1.Text().toUpper();
  QStringList fatias;
  QString resto = f.extenso;
  while (!resto.trimmed().isEmpty() && (quantas <= 0 || fatias.size() < quantas)) {
    fatias << rotinas::RetiraAcentos(resto.left(largura));
    resto.remove(0, largura);
  }
  if (consome)
    f.extenso.clear();
  return fatias;
}

// Leaves the line on the next free one, unlike imprimeTextoMultilinha. Each slice also raises
// contagem, so observations printed this way count towards the item limit tested in excedeLimite.
void Execucao::imprimeObservacaoFatiada(const QString& texto) {
  for (const QString& fatia : Fatias(texto, m.larguraFatia, m.quantasFatias)) {
    rd.Imp(linha, m.colunaFatia, fatia);
    ++linha;
    ++contagem;
  }
}

// The product code is tested first, so a row with both a code and a body remark is a product row.
// A row with neither is a description.
TipoLinha tipoDaLinha(const Registro& r) {
  static const PosicaoDoCampo produto, texto;  // every item row of a run reads the same columns
  if (!r.vazio(QStringLiteral("CODIGO_PRODUTO"), &produto))
    return TipoLinha::Produto;
  if (!r.vazio(QStringLiteral("OBSERVACAO_CORPO"), &texto))
    return TipoLinha::Texto;
  return TipoLinha::Descricao;
}

// Punctuation is placed purely by position: 12345678901234 gives 12.345.678/9012-34, and
// 12345678901 gives 123.456.789-01 when juridica is false. The input must be bare digits. An empty
// document still yields the punctuation marks, so the result is never empty.
QString documentoPorPosicao(const QString& d, bool juridica) {
  if (juridica)
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
  return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

// The carrier's own record comes first, with the mask chosen by its entity type. The document
// typed on the invoice is used only when the invoice has no carrier key or the key finds no row,
// and then always with the 14-digit mask.
QString documentoDaTransportadora(Execucao& e, const Registro& n, const QString& tag) {
  QString doc;
  if (!n.valor(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).isNull()) {
    data::Query& q = e.consulta(QStringLiteral(" SELECT ") + (tag.isEmpty() ? QString() : tag + u' ') +
                                QStringLiteral("E.TIPO_ENTIDADE, E.CPF_CNPJ \n FROM ZORDA_VEN.ENTIDADE E, \n"
                                               " ZORDA_VEN.TRANSPORTADORA T \n"
                                               " WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSP \n"
                                               " AND E.ID_ENTIDADE = T.ID_ENTIDADE "));
    q.paramByName(QStringLiteral("SEQUENCIAL_TRANSP")).setValue(n.valor(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")));
    q.open();
    if (!q.eof())
      doc = documentoPorPosicao(q.fieldByName(QStringLiteral("CPF_CNPJ")).asString(),
                                q.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == QLatin1String("J"));
    q.close();
  }
  return doc.isEmpty() ? documentoPorPosicao(n.texto(QStringLiteral("CGC_TRANSPORTADORA")), true) : doc;
}

// Accepts digits separated by single commas, such as 12,345; an empty text, a space or a trailing
// comma fails. The list is joined straight into the SQL text in selecao and redireciona, so it has
// to pass here before either statement is built.
bool clausulaValida(const QString& clausula) {
  static const QRegularExpression numeros(QStringLiteral("^[0-9]+(,[0-9]+)*$"));
  return numeros.match(clausula).hasMatch();
}

namespace {

QString campo(data::DataSet& ds, const char* nome) { return ds.fieldByName(QLatin1String(nome)).asString(); }
QVariant valor(data::DataSet& ds, const char* nome) { return ds.fieldByName(QLatin1String(nome)).value(); }

// Only the values the member gives are written; those left unset stay as the form's printer
// component already holds them.
void aplicaGeometria(TRDprint& rd, const Geometria& g) {
  if (g.linhas)
    rd.TamanhoQteLinhas = *g.linhas;
  if (g.colunas)
    rd.TamanhoQteColunas = *g.colunas;
  if (g.lpp)
    rd.TamanhoQteLPP = *g.lpp;
  if (g.fonte)
    rd.FonteTamanhoPadrao = *g.fonte;
  if (g.spooler)
    rd.UsaGerenciadorImpr = *g.spooler;
}

// The base statement, the form's or the member's own, has to end inside its WHERE clause, because
// the restriction is appended with AND. The order by stored number is also the order in which the
// invoices are printed and new numbers are drawn.
void selecao(const Membro& m, TF_Nota_Faturada& f) {
  data::Query& q = f.Q_Imprime_Nota;
  q.close();
  q.sql().clear();
  q.sql().setText(m.sqlProprio.isEmpty() ? f.sql_impressao : m.sqlProprio);
  if (m.selecao == Selecao::Chave0)
    q.sql().add(QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)"));
  else
    q.sql().add(QStringLiteral(" AND ") + m.aliasDaNota + QStringLiteral(".SEQUENCIAL_NOTA_SAIDA IN (") + f.clausula_in + u')');
  q.sql().add(QStringLiteral(" ORDER BY ") + m.aliasDaNota + QStringLiteral(".NOTA_SAIDA"));
  q.open();
  q.first();
}

// The printer port of the invoice's billing type; none: the warning and a silent abort.
void portaPorTipo(TF_Nota_Faturada& f, TRDprint& rd) {
  data::DataSet& n = f.Q_Imprime_Nota;
  const QString especie = campo(n, "ESPECIE");
  const QString categoria = campo(n, "CATEGORIA_PEDIDO_NOTA");
  // Type 3 stands for every pair not listed: species and category must both match, so NS with
  // category 150 also takes 3.
  int tipo = 3;
  if (especie == QLatin1String("NS") && categoria == QLatin1String("99"))
    tipo = 4;
  else if (especie == QLatin1String("NA") && categoria == QLatin1String("150"))
    tipo = 5;
  auto q = framework::novaQuery(QStringLiteral(" SELECT porta_impressora FROM ZORDA_VEN.TIPO_FATURAMENTO \n"
                                               "  WHERE id_tipo_faturamento = :tipo_faturamento "));
  q->paramByName(QStringLiteral("tipo_faturamento")).setAsInteger(tipo);
  q->open();
  if (q->eof()) {
    ui::MessageDlg(QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."),
                   ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
    ui::Abort();
  }
  rd.PortaComunicacao = q->fieldByName(QStringLiteral("porta_impressora")).asString();
}

// The invoice's transaction: it holds the sequence lock from the drawing to the commit of the
// post-print block; whatever ends the invoice unrecorded rolls it back.
using TransacaoDaNota = TransacaoDoDocumento;

// The transaction starts before the lock, because the lock lasts only as long as the transaction,
// and the maximum is read after it. Otherwise two workstations could read the same maximum and
// print the same number. Nothing is written here: the number is used up only if a later block
// records it and the transaction is confirmed.
double sorteiaNumero(const Membro& m, TF_Nota_Faturada& f, TransacaoDaNota& t, Consultas& consultas) {
  t.inicia();
  const QString tag = m.tagReserva.isEmpty() ? QString() : m.tagReserva + u' ';
  consultas.consulta(QStringLiteral("Begin ") + m.tagReserva + QStringLiteral("\nlock table zorda_mat.nota_saida_sequencia in exclusive mode; \nEnd; "))
      .execSql();
  data::Query* maximo = &consultas.consulta(QStringLiteral("Select ") + tag +
                                            QStringLiteral("Max(sequencia_nota) + 1 proxima_nota \n"
                                                           "  from zorda_mat.nota_saida_sequencia \n"
                                                           " where codigo_empresa = :empresa "));
  const QVariant empresa = valor(f.Q_Imprime_Nota, "CODIGO_EMPRESA");
  maximo->paramByName(QStringLiteral("empresa")).setValue(empresa);
  maximo->open();
  const QVariant proxima = maximo->fieldByName(QStringLiteral("proxima_nota")).value();
  // Max over no rows still returns one row, holding null, so a company without a sequence is told
  // by the null value and not by an empty result. A highest number of 41 gives 42.
  if (!proxima.isValid() || proxima.isNull())
    throw ui::Error(QStringLiteral("Não existe sequência de notas de saída para a empresa %1.").arg(empresa.toString()));
  double n = proxima.toDouble();
  if (m.seisDigitos)
    n = RegraSeisDigitos(n);
  return n;
}

// The company is bound only when the statement has that parameter, so one routine serves all the
// blocks. comSerie must match the text: it is true for the block that names serie and especie.
void parametrosDoBloco(data::Query& q, TF_Nota_Faturada& f, double nota, bool comSerie) {
  data::DataSet& n = f.Q_Imprime_Nota;
  q.paramByName(QStringLiteral("nota")).setAsFloat(nota);
  q.paramByName(QStringLiteral("sequencial_pedido")).setValue(valor(n, "SEQUENCIAL_PEDIDO"));
  q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(valor(n, "SEQUENCIAL_NOTA_SAIDA"));
  if (q.params().find(QStringLiteral("empresa")))
    q.paramByName(QStringLiteral("empresa")).setValue(valor(n, "CODIGO_EMPRESA"));
  if (comSerie) {
    q.paramByName(QStringLiteral("serie")).setAsString(campo(n, "SERIE_CATEGORIA"));
    q.paramByName(QStringLiteral("especie")).setAsString(campo(n, "ESPECIE_CATEGORIA"));
  }
}


// Runs a block that does not commit, so the caller must have begun the invoice's transaction; its
// effect lasts only if executa confirms that transaction.
void blocoSemCommit(Execucao& e, const char* texto, bool comSerie) {
  data::Query& q = e.consulta(QString::fromUtf8(texto));
  parametrosDoBloco(q, e.f, e.numero, comSerie);
  q.execSql();
}

// The post-print block, inside the invoice's transaction (its commit is the transaction's).
void blocoPosImpressao(const Membro& m, Execucao& e) {
  switch (m.posImpressao) {
    case PosImpressao::NotaCGuardada: blocoSemCommit(e, sqln::atualizaNotaCSemCommit(), true); break;
    case PosImpressao::NotaSemGuarda: blocoSemCommit(e, sqln::atualizaNotaSemCommit(), false); break;
    // A member may choose its own block and give none; nothing runs here then, but executa still
    // confirms the transaction, because the mode is not Nenhuma.
    case PosImpressao::Propria:
      if (m.posImpressaoPropria)
        m.posImpressaoPropria(e);
      break;
    case PosImpressao::Nenhuma: break;
  }
}

// The carry-forward break before a row: whether the sheet is full and the invoice goes on past it.
bool quebraFolha(const Transporte& t, int naFolha, int linhasDaNota) {
  // An invoice that just fits is never broken: 14 rows at capacity 14 stay on one sheet, while 15
  // rows break before the 15th.
  return t.capacidade > 0 && linhasDaNota > t.capacidade && naFolha >= t.capacidade;
}

}  // namespace

// Dry run of the break that proximaFolha makes, needed because the first sheet's mark already
// shows the total of sheets. With 28 rows of positive totals at capacity 14, a carry-in that takes
// a row gives 14, 13 and 1 rows, so three sheets; one that does not gives two. The conditions here
// and in proximaFolha must change together.
int folhasDaNota(const Transporte& t, const std::vector<double>& totais) {
  if (t.capacidade <= 0)
    return 1;
  const int linhas = int(totais.size());
  int folhas = 1, naFolha = 0;
  ora::Exact acumulado;  // the items' totals so far, on their decimals (as the printed carry)
  for (double total : totais) {
    if (quebraFolha(t, naFolha, linhas)) {
      ++folhas;
      naFolha = acumulado > ora::Exact() && t.transporteOcupaLinha ? 1 : 0;
    }
    ++naFolha;
    acumulado += ora::Exact::fromNumber(total);
  }
  return folhas;
}

// Sheet 1 of 3 gives "Folha 1 / 3 - Continua...", or "Folha 01 / 03 - Continua..." with two
// digits; the last sheet, 3 of 3, has no continuation text.
QString marcaDaFolha(int folha, int folhas, bool doisDigitos) {
  const int largura = doisDigitos ? 2 : 0;
  const QString base = QStringLiteral("Folha %1 / %2").arg(folha, largura, 10, QLatin1Char('0')).arg(folhas, largura, 10, QLatin1Char('0'));
  return folha < folhas ? base + QStringLiteral(" - Continua...") : base;
}

namespace {

// Ends a full sheet and starts the next one with the header again and the carried total.
void proximaFolha(const Membro& m, Execucao& e, int& naFolha) {
  const Transporte& t = m.transporte;
  const QString total = data::formatDecimal(e.acumulado, t.mascara);
  if (!t.textoATransportar.isEmpty()) {
    e.rd.Imp(t.linhaATransportar, t.colunaTexto, t.textoATransportar);
    e.rd.Imp(t.linhaATransportar, t.colunaValor, total);
  }
  if (t.asteriscos)
    t.asteriscos(e);
  if (t.linhaFolha > 0)
    e.rd.Imp(t.linhaFolha, t.colunaFolha, marcaDaFolha(e.folha, e.folhas));
  if (t.peDaFolha)
    t.peDaFolha(e);
  e.rd.Novapagina();
  ++e.folha;
  if (m.cabecalho)
    m.cabecalho(e);
  if (m.titulos)
    m.titulos(e);
  // Set after the header and titles hooks, so that whatever they do to the current line does not
  // shift the items.
  e.linha = m.linhaAntesDosItens;
  naFolha = 0;
  if (e.acumulado > ora::Exact()) {
    ++e.linha;
    e.rd.Imp(e.linha, t.colunaTexto, t.textoDeTransporte);
    e.rd.Imp(e.linha, t.colunaValor, total);
    if (t.transporteOcupaLinha)
      ++naFolha;
  }
}

// The rows of the item query, the sheet checked after each of them (Transporte::depoisDaLinha).
// `halvisca`: rows of Q_Item_Nota_Halvisca (told by ID_ITEM_SAIDA_PRODUTO and OBSERVACAO).
TipoLinha tipoDepoisDaLinha(const Registro& r, bool halvisca) {
  if (!halvisca)
    return tipoDaLinha(r);
  static const PosicaoDoCampo produto, observacao;
  if (r.numero(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), &produto) != 0)
    return TipoLinha::Produto;
  if (!r.texto(QStringLiteral("OBSERVACAO"), &observacao).isEmpty())
    return TipoLinha::Texto;
  return TipoLinha::Descricao;
}

// Here the sheet is checked after a row is printed. With capacity 14, 20 rows of weight 1 and a
// carry-in that takes a row, the break comes after row 14; row 15 then finds transporta set,
// prints the carry-in on its line and moves one down, and the next sheet would hold 13 rows. Both
// passes must take the same branches, or the sheet total counted first would not match the sheets
// printed.
void itensDepoisDaLinha(const Membro& m, Execucao& e, data::Query& q, bool halvisca) {
  const Transporte& t = m.transporte;
  auto ignorada = [&t, &q] { return t.linhaIgnorada && t.linhaIgnorada(Registro(&q)); };
  int linhas = 0, contadas = 0;
  for (q.first(); !q.eof(); q.next())
    if (!ignorada()) {
      ++linhas;
      if (t.contaPeloPeso && t.pesoDaLinha) {
        const Registro r(&q);
        contadas += t.pesoDaLinha(r, tipoDepoisDaLinha(r, halvisca));
      } else {
        ++contadas;
      }
    }
  // limiteDaNota, when given, replaces the capacity in deciding whether the invoice needs several
  // sheets. With capacity 14 and limit 18, 17 counted rows stay on one sheet and no break is made
  // even past the 14th.
  const bool variasFolhas = t.capacidade > 0 && contadas > (t.limiteDaNota > 0 ? t.limiteDaNota : t.capacidade);
  const QString& mascaraSaida = t.mascaraATransportar.isEmpty() ? t.mascara : t.mascaraATransportar;
  const int colunaEntrada = t.colunaDeTransporte > 0 ? t.colunaDeTransporte : t.colunaTexto;
  // One walk per pass: the first counts the sheets (nothing placed), the second places the rows.
  for (const bool simula : {true, false}) {
    if (simula && !variasFolhas)
      continue;  // one sheet
    e.linha = m.linhaAntesDosItens;
    e.contagem = 0;
    e.folha = 1;
    e.acumulado = ora::Exact();
    e.naFolha = 0;
    bool transporta = false;
    int entrada = 0;  // 1 once a carry-in line that takes a row was printed
    int restantes = linhas;
    for (q.first(); !q.eof(); q.next()) {
      if (ignorada())
        continue;
      --restantes;
      ++e.linha;
      // Without entradaSoPositiva a negative total is carried in as well; only an exact zero
      // suppresses the line.
      const bool positivo = t.entradaSoPositiva ? e.acumulado > ora::Exact() : !e.acumulado.isZero();
      if (transporta && positivo) {
        if (!simula && t.linhaDeTransporte)
          t.linhaDeTransporte(e, true);
        else if (!simula)
          e.rd.Imp(e.linha, colunaEntrada, t.textoDeTransporte + data::formatDecimal(e.acumulado, t.mascara));
        if (t.transporteOcupaLinha)
          entrada = 1;
        transporta = false;
        ++e.linha;
      }
      const Registro r(&q);
      const TipoLinha tipo = tipoDepoisDaLinha(r, halvisca);
      e.naFolha += t.pesoDaLinha ? t.pesoDaLinha(r, tipo) : 1;
      ++e.contagem;
      if (!simula && m.item)
        m.item(e, r, tipo);
      // Added after the item hook, so a hook that reads acumulado sees the total up to the
      // previous row, while the carry-out below includes this one.
      if (t.totalDeTodasAsLinhas || tipo == TipoLinha::Produto)
        e.acumulado += r.decimal(t.campoTotal);
      // restantes counts only the rows not passed over, so a sheet filled by the last printed row
      // gets no empty sheet after it unless quebraAposUltimaLinha asks for one.
      if (variasFolhas && e.naFolha >= t.capacidade - entrada && (t.quebraAposUltimaLinha || restantes > 0)) {
        transporta = true;
        ++e.linha;
        if (!simula) {
          if (t.linhaDeTransporte)
            t.linhaDeTransporte(e, false);
          else
            e.rd.Imp(e.linha, t.colunaTexto, t.textoATransportar + data::formatDecimal(e.acumulado, mascaraSaida));
          if (t.asteriscos)
            t.asteriscos(e);
          if (t.linhaFolha > 0)
            e.rd.Imp(t.linhaFolha, t.colunaFolha, marcaDaFolha(e.folha, e.folhas, t.folhaDoisDigitos));
          if (t.peDaFolha)
            t.peDaFolha(e);
          e.rd.Novapagina();
        }
        ++e.folha;
        if (!simula && m.cabecalho)
          m.cabecalho(e);
        e.linha = t.linhaAntesDosItensNaContinuacao > 0 ? t.linhaAntesDosItensNaContinuacao : m.linhaAntesDosItens;
        e.naFolha = 0;
      }
    }
    // After the simulated pass this is the total shown in the sheet marks of the printing pass.
    e.folhas = e.folha;
  }
}

// Opens the member's item query for the current invoice, resets the line, sheet and total state,
// and hands the rows to one walk. The walks are tried in a fixed order: check after each row,
// check before each row, line by line, and last the plain walk with sheets counted ahead.
void itens(const Membro& m, Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  if (m.itens == FonteItens::Halvisca || m.itens == FonteItens::ItemPedido) {
    data::Query& q = m.itens == FonteItens::Halvisca ? f.Q_Item_Nota_Halvisca : f.Q_Item_Pedido;
    q.close();
    q.paramByName(QStringLiteral("SEQ_NOTA")).setValue(valor(f.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    q.open();
    e.linha = m.linhaAntesDosItens;
    e.contagem = 0;
    e.folha = e.folhas = 1;
    e.acumulado = ora::Exact();
    e.naFolha = 0;
    itensDepoisDaLinha(m, e, q, true);
    return;
  }
  data::Query& q = f.Q_Item_Nota;
  q.close();
  if (m.itens != FonteItens::Inalterada) {
    // The billing method in the configuration can switch the item statement to the MetodoC one.
    // When it does not, FrigOuMetodoC uses the Frig statement, while MetodoCOuInalterada keeps the
    // text Q_Item_Nota already has.
    const bool metodoE = (m.itens == FonteItens::FrigOuMetodoC || m.itens == FonteItens::MetodoCOuInalterada) &&
                         m.metodosDoItemC.contains(framework::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString());
    // The same text keeps the statement prepared from the previous invoice.
    if (metodoE || m.itens != FonteItens::MetodoCOuInalterada) {
      const QString texto = (m.itens == FonteItens::Rusdanne ? f.Q_Item_Nota_Rusdanne
                             : m.itens == FonteItens::Geral   ? f.Q_Item_Nota_Geral
                             : metodoE || m.itens == FonteItens::MetodoC ? f.Q_Item_Nota_MetodoC
                                                              : f.Q_Item_Nota_Frig)
                                .sql()
                                .text();
      if (q.sql().text() != texto)
        q.sql().setText(texto);
    }
  }
  q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(valor(f.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
  q.open();
  e.linha = m.linhaAntesDosItens;
  e.contagem = 0;
  e.folha = e.folhas = 1;
  e.acumulado = ora::Exact();
  e.naFolha = 0;
  const Transporte& t = m.transporte;
  if (t.depoisDaLinha) {
    itensDepoisDaLinha(m, e, q, false);
    return;
  }
  if (t.antesDeCadaLinha) {
    int linhas = 0;
    for (q.first(); !q.eof(); q.next())
      ++linhas;
    // The rows walked twice: first to count the sheets they take, then to place them.
    for (const bool simula : {true, false}) {
      e.simula = simula;
      e.linha = m.linhaAntesDosItens;
      e.naFolha = e.entrada = 0;
      e.transporta = false;
      e.acumulado = ora::Exact();
      e.folha = 1;
      // Reset for both passes, because text rows raise it as they are printed. Carrying the raised
      // count into the second pass could make it break where the first did not.
      e.linhasDaNota = linhas;
      for (q.first(); !q.eof(); q.next()) {
        e.verificaTransporte();
        const Registro r(&q);
        const TipoLinha tipo = tipoDaLinha(r);
        if (tipo == TipoLinha::Texto) {
          e.imprimeTextoVerificado(r.texto(QStringLiteral("OBSERVACAO_CORPO")), m.colunaTextoMultilinha);
        } else {
          ++e.naFolha;
          if (!simula && m.item)
            m.item(e, r, tipo);
        }
        e.acumulado += r.decimal(QStringLiteral("TOTAL_ITEM"));
      }
      if (simula)
        e.folhas = e.folha;
    }
    e.simula = false;
    return;
  }
  if (t.linhaALinha) {
    // The continuous forms: every row is an item-area line checked before it prints; product and
    // description rows add their TOTAL_ITEM once printed.
    for (q.first(); !q.eof(); q.next()) {
      e.proximaLinha();
      const Registro r(&q);
      const TipoLinha tipo = tipoDaLinha(r);
      if (m.item)
        m.item(e, r, tipo);
      if (tipo != TipoLinha::Texto)
        e.acumulado += r.decimal(QStringLiteral("TOTAL_ITEM"));
    }
    return;
  }
  int linhasDaNota = 0;
  if (t.capacidade > 0) {
    // One pass to count the rows and the sheets they take, then back to the first.
    std::vector<double> totais;
    for (q.first(); !q.eof(); q.next())
      totais.push_back(q.fieldByName(QStringLiteral("TOTAL_ITEM")).asFloat());
    linhasDaNota = int(totais.size());
    e.folhas = folhasDaNota(t, totais);
  }
  int naFolha = 0;
  for (q.first(); !q.eof(); q.next()) {
    if (quebraFolha(t, naFolha, linhasDaNota))
      proximaFolha(m, e, naFolha);
    ++e.linha;
    ++e.contagem;
    ++naFolha;
    const Registro r(&q);
    if (m.item)
      m.item(e, r, tipoDaLinha(r));
    if (t.capacidade > 0)
      e.acumulado += r.decimal(QStringLiteral("TOTAL_ITEM"));
  }
  if (t.capacidade > 0 && t.linhaFolha > 0)
    e.rd.Imp(t.linhaFolha, t.colunaFolha, marcaDaFolha(e.folha, e.folhas));
  // This walk leaves the line one below the last row, while the other walks leave it on the last
  // line used. Hooks that print from the current line depend on which walk the member has.
  ++e.linha;
}

// Opens the fiscal observations with one of two statements, chosen by whether either check query
// reports a quantity above zero; both must be open by now. The hook antesDasObservacoes runs with
// the result open and can end the step by returning false. Otherwise the text is printed
// word-wrapped, in a limited number of slices, or in slices without limit.
void observacoes(Execucao& e) {
  if (!e.m.observacoesFiscais)
    return;
  TF_Nota_Faturada& f = e.f;
  data::Query& q = f.Q_Observacao;
  q.close();
  const bool zudozira = f.Q_VerificaZudozira.fieldByName(QStringLiteral("quantidade")).asFloat() > 0 ||
                        f.Q_VerificaDistribuicao.fieldByName(QStringLiteral("Quantidade")).asFloat() > 0;
  const QString texto = (zudozira ? f.Q_ObservacaoZudozira : f.Q_Observacao_MetodoC).sql().text();
  if (q.sql().text() != texto)
    q.sql().setText(texto);
  q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(valor(f.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
  q.open();
  if (e.m.antesDasObservacoes && !e.m.antesDasObservacoes(e))
    return;
  if (e.m.linhaAntesDasObservacoes)
    ++e.linha;
  const Membro::ObservacoesQuebradas& w = e.m.observacoesQuebradas;
  if (w.largura > 0) {
    // A given line fixes the block's place and leaves the current line alone; zero starts at the
    // current line and moves it past the block. Lines beyond ultimaLinha are dropped, and none of
    // these lines count towards the item limit.
    int linha = w.linha > 0 ? w.linha : e.linha;
    for (q.first(); !q.eof(); q.next())
      for (const QString& l : QuebraEmPalavras(framework::TextoEmLinha(q.fieldByName(QStringLiteral("OBSERVACAO")).asString()), w.largura, w.aspas))
        if (linha <= w.ultimaLinha)
          e.rd.ImpF(linha++, w.coluna, l, w.estilo);
    if (w.linha == 0)
      e.linha = linha;
    return;
  }
  for (q.first(); !q.eof(); q.next()) {
    const QString texto = q.fieldByName(QStringLiteral("OBSERVACAO")).asString();
    if (!e.m.fatiasSemLimite) {
      e.imprimeObservacaoFatiada(texto);
      continue;
    }
    // Each slice goes through proximaLinha, so in line-by-line forms it counts as an item line and
    // can break the sheet. larguraFatia must be above zero for the loop to end.
    QString resto = framework::TextoEmLinha(texto);
    while (!resto.trimmed().isEmpty()) {
      e.proximaLinha();
      e.rd.Imp(e.linha, e.m.colunaFatia, resto.left(e.m.larguraFatia));
      resto.remove(0, e.m.larguraFatia);
    }
  }
}

// The item limit; true when the invoice exceeds it.
bool excedeLimite(const Membro& m, Execucao& e) {
  // The freight sentence counts as a line: with a limit of 30, 30 counted lines are accepted, but
  // 30 plus freight are refused. Without a limit the whole step is skipped, the freight sentence
  // included.
  if (m.limiteMaximo <= 0)
    return false;
  if (e.contagem < m.limiteBranco)
    ++e.linha;
  const double frete = m.colunaFrete > 0 ? e.nota().numero(QStringLiteral("FRETE")) : 0;
  if (frete > 0) {
    e.rd.Imp(e.linha, m.colunaFrete,
             QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") +
                 printing::formatNumber(frete, QStringLiteral("#,###,##0.00")));
    ++e.contagem;
  }
  return e.contagem > m.limiteMaximo;
}

void parametrosEFrete(Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  // The sales parameters of the connection's current company, not of the invoice's.
  f.Q_Parametros.close();
  f.Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(framework::RetornaEmpresa());
  f.Q_Parametros.open();
  abreFrete(f);
}

}  // namespace

// The freight type comes from the row on which Q_Item_Nota stands, or is empty when there are no
// items, so this has to run after the item query is opened for the invoice.
void abreFrete(TF_Nota_Faturada& f) {
  data::DataSet& n = f.Q_Imprime_Nota;
  f.Q_Frete.close();
  f.Q_Frete.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(valor(n, "SEQUENCIAL_NOTA_SAIDA"));
  QString tipo;
  if (!f.Q_Item_Nota.isEmpty())
    tipo = f.Q_Item_Nota.fieldByName(QStringLiteral("tipo_frete")).asString();
  f.Q_Frete.paramByName(QStringLiteral("tipo_frete")).setAsString(tipo);
  f.Q_Frete.open();
}

namespace {

// Needs the validation flag, a registration and both dates; a missing date counts as not valid.
// Issue at exactly the expiry moment still passes, and the comparison includes the time of day.
bool suframaValida(data::DataSet& n) {
  if (n.fieldByName(QStringLiteral("VALIDA_SUFRAMA")).asFloat() == 0 || campo(n, "SUFRAMA").isEmpty())
    return false;
  const QDateTime emissao = n.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
  const QDateTime validade = n.fieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).asDateTime();
  return validade.isValid() && emissao.isValid() && emissao <= validade;
}

// The redirect by the companies of the invoices handed over (see Redirecao).
void redireciona(const Membro& m, FormaLista* F) {
  // Finds the form of each company in the selection and allows only one form per run. If company 6
  // is redirected and company 1 is not, the two destinations are that layout and nullptr, so the
  // user is warned and nothing is printed. Companies that share a layout count as one destination.
  TF_Nota_Faturada& f = **F;
  QString sql = QStringLiteral(" SELECT /*PRG#6197*/ DISTINCT codigo_empresa\n   FROM zorda_mat.nota_saida\n"
                               "  WHERE sequencial_nota_saida IN ");
  if (m.selecao == Selecao::Chave0) {
    sql += QStringLiteral("(SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)");
  } else {
    if (f.clausula_in.isEmpty())
      return;
    if (!clausulaValida(f.clausula_in))
      throw ui::Error(QStringLiteral("Lista de notas inválida para impressão: ") + f.clausula_in);
    sql += u'(' + f.clausula_in + u')';
  }
  sql += QStringLiteral("\n  ORDER BY codigo_empresa");
  auto q = framework::novaQuery(sql);
  q->open();
  QStringList empresas;
  std::vector<ProcedimentoLayout> destinos;  // nullptr: the member's own form
  for (q->first(); !q->eof(); q->next()) {
    const data::Field& c = q->fieldByName(QStringLiteral("codigo_empresa"));
    if (c.isNull())
      continue;
    empresas << c.asString();
    ProcedimentoLayout destino = nullptr;
    for (const Redirecao& r : m.redirecoes)
      if (r.empresa == c.asInteger())
        destino = r.layout;
    if (std::find(destinos.begin(), destinos.end(), destino) == destinos.end())
      destinos.push_back(destino);
  }
  if (destinos.size() > 1) {
    ui::MessageDlg(textoFormulariosDiferentes(empresas.join(QStringLiteral(", "))), ui::TMsgDlgType::mtWarning,
                   ui::TMsgDlgBtn::mbOK);
    ui::Abort();
  }
  if (destinos.size() == 1 && destinos.front()) {
    // The other layout prints the whole selection itself; the abort then keeps the calling member
    // from printing it again.
    destinos.front()(F);
    ui::Abort();
  }
}

}  // namespace

QString textoFormulariosDiferentes(const QString& empresas) {
  return QStringLiteral("As notas selecionadas são de empresas impressas em formulários diferentes (") + empresas +
         QStringLiteral("); imprima-as separadamente.");
}

// Everything up to the selection happens before the printer job is opened, so a cancelled dialog
// or an empty list simply returns. From the try block on, any exception, a silent abort included,
// abandons the job and is passed on to the caller.
void executa(const Membro& m, FormaLista* F) {
  TF_Nota_Faturada& f = **F;
  TRDprint& rd = f.*(m.impressora);

  if (!m.redirecoes.empty())
    redireciona(m, F);
  if (m.dialogo && !f.PrintDialog1->Execute())
    return;
  aplicaGeometria(rd, m.geometria);
  if (m.previewPorPadrao)
    rd.OpcoesPreview.Preview = true;
  if (m.selecao == Selecao::ClausulaIn) {
    if (f.clausula_in.isEmpty())
      return;
    if (!clausulaValida(f.clausula_in))
      throw ui::Error(QStringLiteral("Lista de notas inválida para impressão: ") + f.clausula_in);
  }
  selecao(m, f);
  data::DataSet& n = f.Q_Imprime_Nota;
  data::Connection* conexao = f.Q_Imprime_Nota.connection();
  Consultas consultas;

  auto abre = [&] {
    rd.Abrir();
    if (m.setup != Setup::Ausente && !rd.Setup())
      ui::Abort();  // a cancelled set-up ends the run before the invoice is recorded
    if (m.botaoInativoNoPreview)
      rd.OpcoesPreview.BotaoImprimir = rd.OpcoesPreview.Preview ? printing::TStatBut::Inativo : printing::TStatBut::Ativo;
  };
  try {
    if (m.job == Job::PorExecucao)
      abre();
    bool primeira = true;
    while (!n.eof()) {
      if (m.portaPorTipo)
        portaPorTipo(f, rd);
      // Raw output to a port this workstation does not know: stop before anything is placed or recorded.
      if (!rd.UsaGerenciadorImpr && !rd.OpcoesPreview.Preview && rd.pdfFile.isEmpty() &&
          printing::PrinterPorts::target(rd.PortaComunicacao).isEmpty())
        throw printing::PrintError(QStringLiteral("Porta de impressão não configurada nesta estação: ") + rd.PortaComunicacao);
      // With one job per invoice each is opened and closed here; with one job per run the invoices
      // share it and a new page separates them.
      if (m.job == Job::PorNota)
        abre();
      else if (!primeira)
        rd.Novapagina();
      primeira = false;

      Execucao e{f, rd, m};
      e.consultas = &consultas;
      e.preview = rd.OpcoesPreview.Preview;
      const bool impressa = campo(n, "SITUACAO") == QLatin1String("I");
      // Decides whether this invoice changes the database. A preview records only with
      // registraNoPreview, and an invoice already marked printed, SITUACAO "I", only with
      // registraReimpressao; a preview of a printed invoice needs both.
      const bool registra = (!e.preview || m.registraNoPreview) && (!impressa || m.registraReimpressao);
      if (m.antesDaNota)
        m.antesDaNota(e);
      // One transaction object per invoice, so an exception in a later invoice does not undo those
      // already confirmed.
      TransacaoDaNota transacao(conexao);
      bool sorteado = false;
      // Settles the number before the header hook, which may print it. Depending on the member it
      // is the stored number, the operator's running number in numero_nota_inicial, or one drawn
      // from the sequence.
      if (m.numero == Numero::GuardadoOuOperador) {
        if (f.controla_formulario == 0)
          f.numero_nota_inicial = n.fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat();
        e.numero = f.numero_nota_inicial;
      } else if (m.numero == Numero::Nenhum) {
        // Members without numbering print the stored number.
        e.numero = n.fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat();
        f.numero_nota_inicial = e.numero;
      } else if (m.numero == Numero::SorteioNaPrimeiraOuOperador) {
        if (f.controla_formulario != 0) {
          e.numero = f.numero_nota_inicial;
        } else if (impressa) {
          e.numero = n.fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat();
          f.numero_nota_inicial = e.numero;
        } else {
          e.numero = sorteiaNumero(m, f, transacao, consultas);
          f.numero_nota_inicial = e.numero;
          // Here the drawn number is recorded at once, before anything is placed; the member's
          // post-print block still follows after the footer, in the same transaction.
          if (registra && m.blocoDoSorteio == PosImpressao::NotaSemGuarda)
            blocoSemCommit(e, sqln::atualizaNotaSemCommit(), false);
          else if (registra && m.blocoDoSorteio == PosImpressao::NotaCGuardada)
            blocoSemCommit(e, sqln::atualizaNotaCSemCommit(), true);
        }
        if (registra)
          transacao.inicia();
      } else if (impressa) {
        // A reprint: the stored number, nothing drawn, the operator's next number left as it is.
        e.numero = n.fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat();
      } else if (f.controla_formulario > 0) {
        e.numero = f.numero_nota_inicial;
        if (registra)
          transacao.inicia();
      } else {
        // Also reached in a preview: the number is drawn under the lock and shown, but the
        // rollback at the end leaves it free for the next draw.
        e.numero = sorteiaNumero(m, f, transacao, consultas);
        f.numero_nota_inicial = e.numero;
        sorteado = true;
      }
      // Reserve-and-record only records a number it drew; with the operator's numbers it records nothing.
      if (m.numero == Numero::ReservaEGrava && registra && sorteado) {
        // Reserve-and-record runs its block before the header, and the later block is skipped for
        // this mode. inicia can be called several times for one invoice, so a repeated call has to
        // leave the open transaction as it is.
        transacao.inicia();
        blocoPosImpressao(m, e);
      }

      e.suframa = suframaValida(n);
      if (m.cabecalho)
        m.cabecalho(e);
      // Has to come before Q_Fatura is opened, or the titles hook would work from rows read before
      // the renumbering.
      if (m.renumeraTitulos && registra) {
        transacao.inicia();
        blocoSemCommit(e, sqln::atualizaTituloSemCommit(), false);
      }
      f.Q_Fatura.close();
      f.Q_Fatura.paramByName(QStringLiteral("Sequencial_Nota_Saida")).setValue(valor(n, "SEQUENCIAL_NOTA_SAIDA"));
      f.Q_Fatura.open();
      if (m.titulos)
        m.titulos(e);
      itens(m, e);
      observacoes(e);
      if (m.depoisDasObservacoes)
        m.depoisDasObservacoes(e);
      if (excedeLimite(m, e)) {
        transacao.desfaz();  // the lock goes before the message
        ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::TMsgDlgType::mtInformation,
                       ui::TMsgDlgBtn::mbOK);
        // The abort reaches the catch block, which abandons the print job, so later invoices of
        // the selection are not processed either.
        ui::Abort();
      }
      parametrosEFrete(e);
      if (m.rodape)
        m.rodape(e);

      if (registra && m.numero != Numero::ReservaEGrava) {
        transacao.inicia();
        blocoPosImpressao(m, e);
        // The operator's number moves on only after an invoice that is recorded, so previews do
        // not use it up. When the configured control is above 1 and the member asks for it, the
        // second step applies too: 100 is followed by 102.
        if (f.controla_formulario > 0 && m.numero != Numero::Nenhum)
          f.numero_nota_inicial = f.numero_nota_inicial + 1;
        if (m.maisUmComControleAcimaDeUm && framework::RetornaConfig(QStringLiteral("controla_formulario")).toDouble() > 1)
          f.numero_nota_inicial = f.numero_nota_inicial + 1;
      }
      // A member with Nenhuma is rolled back even when it records, which also undoes a renumbering
      // of titles made above.
      if (registra && m.posImpressao != PosImpressao::Nenhuma)
        transacao.confirma();
      else
        transacao.desfaz();  // a preview, a reprint or a member without a post-print block records nothing
      // Comes after the transaction has been confirmed, so a failed commit goes to the catch block
      // before the page is marked complete.
      rd.commitDocument();   // the invoice's page is complete
      n.next();
      if (m.job == Job::PorNota)
        rd.Fechar();
    }
    f.Q_Imprime_Nota.close();
    if (m.job == Job::PorExecucao)
      rd.Fechar();
  } catch (...) {
    rd.abandon();
    throw;
  }
}

}  // namespace zorda::layouts::saida
