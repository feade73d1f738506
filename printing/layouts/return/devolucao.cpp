/*
 * Prints return notes from a LayoutDevolucao description: executa checks the screen, hands the
 * call to a sibling form if the companies ask for it, opens the printer and walks the returns. For
 * each return it settles the form number, adds derived texts to the Registro, prints through the
 * paging routine that imprimeDevolucao picks, and then runs the closing blocks. Numbering leaves
 * NUMERO_SORTEADO and REIMPRESSAO_GRAVADA on the Registro, and the closing blocks depend on them.
 * With transacaoAteFechamento the transaction opened for the number stays open across the pages,
 * so a failure there has to roll it back.
 */
#include "printing/layouts/return/devolucao.h"

#include "printing/layouts/return/devolucao_sql.h"

#include "framework/PrintDialog.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Documentos.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/connection.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/component.h"
#include "platform/ui/messages.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace zorda::layouts::devolucao {

using printing::TRDprint;

// Counts digits only, so punctuation already in the text does not matter. A text without digits,
// or with more than 14, cannot be a CNPJ and comes back unchanged.
QString cnpjDaTransportadora(const QString& cgc) {
  if (cgc.isEmpty())
    return {};
  int digitos = 0;
  for (QChar c : cgc)
    digitos += c.isDigit() ? 1 : 0;
  if (digitos == 0 || digitos > 14)
    return cgc;
  // Formats a local copy, which leaves the caller's text as it was.
  QString texto = cgc;
  return framework::FormataCNPJ(texto);
}

// Judges a condition on the record's current values: SITUACAO belongs to the incoming note,
// SITUACAO_DEVOLUCAO to the return. NUMERO_SORTEADO has to be defined before a condition that
// reads it is asked. An empty situation is neither 'I' nor 'C', so the "nem" conditions hold for
// it.
bool vale(Condicao c, const Registro& r) {
  const QString nota = r.texto(QStringLiteral("SITUACAO"));
  const QString dev = r.texto(QStringLiteral("SITUACAO_DEVOLUCAO"));
  const auto nemIC = [](const QString& s) { return s != QLatin1String("I") && s != QLatin1String("C"); };
  // A condition added to the enum needs a case here; without one it falls to the false at the end
  // and its block silently never runs.
  switch (c) {
    case Condicao::NotaEntradaNemIC:
      return nemIC(nota);
    case Condicao::NotaEntradaNaoI:
      return nota != QLatin1String("I");
    case Condicao::NotaEntradaNaoC:
      return nota != QLatin1String("C");
    case Condicao::DevolucaoNemIC:
      return nemIC(dev);
    case Condicao::DevolucaoNaoI:
      return dev != QLatin1String("I");
    case Condicao::DevolucaoNaoINotaEntradaNemIC:
      return dev != QLatin1String("I") && nemIC(nota);
    case Condicao::SorteadoNotaEntradaNemIC:
      return r.texto(QStringLiteral("NUMERO_SORTEADO")) == QLatin1String("S") && nemIC(nota);
    case Condicao::DevolucaoNemITipoT:
      return dev != QLatin1String("I") && r.texto(QStringLiteral("TIPO_NOTA")) != QLatin1String("T");
  }
  return false;
}

Tabela asteriscos(const std::vector<std::tuple<int, int, int>>& campos) {
  Tabela t;
  for (const auto& [linha, coluna, quantos] : campos)
    t.push_back(celulas::fixo(linha, coluna, QString(quantos, u'*')));
  return t;
}

QString comMarca(const QString& sql, const char* marca) {
  if (!marca || !*marca)
    return sql;
  // Static, so the pattern is built once; leading blanks and either letter case are accepted.
  static const QRegularExpression primeira(QStringLiteral("^\\s*(SELECT|BEGIN)\\b"), QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = primeira.match(sql);
  if (!m.hasMatch())
    return sql;
  QString s = sql;
  s.insert(m.capturedEnd(), QLatin1Char(' ') + QLatin1String(marca));
  return s;
}

// Cuts by position and checks neither length nor digits, so it expects the bare number:
// 12345678901 becomes 123.456.789-01. Only type 'J' takes the 2-3-3-4-2 split; each other type
// takes 3-3-3-2. A short number still gets all the punctuation.
QString documentoPorPosicao(const QString& cgc, const QString& tipoPessoa) {
  if (tipoPessoa == QLatin1String("J"))
    return cgc.mid(0, 2) + u'.' + cgc.mid(2, 3) + u'.' + cgc.mid(5, 3) + u'/' + cgc.mid(8, 4) + u'-' + cgc.mid(12, 2);
  return cgc.mid(0, 3) + u'.' + cgc.mid(3, 3) + u'.' + cgc.mid(6, 3) + u'-' + cgc.mid(9, 2);
}

// Needs both the screen's print dialog and an open, non-empty Q_Devolucao. isActive is asked
// before isEmpty, so a closed data set is never queried for rows.
bool temDevolucaoCorrente(ui::TComponent* tela) {
  if (!tela || !dynamic_cast<framework::TPrintDialog*>(tela->FindComponent(QStringLiteral("PrintDialog1"))))
    return false;
  auto* c = dynamic_cast<framework::TDataSetDaTela*>(tela->FindComponent(QStringLiteral("Q_Devolucao")));
  return c && c->DataSet && c->DataSet->isActive() && !c->DataSet->isEmpty();
}

QString textoFormulariosDiferentes(const QString& empresas) {
  return QStringLiteral("As devoluções selecionadas são de empresas impressas em formulários diferentes (") + empresas +
         QStringLiteral("); imprima-as separadamente.");
}

// A null rate prints a bare percent sign, while a rate of zero goes through the mask like any
// other value.
QString percentualIcms(const Registro& item) {
  if (item.valor(QStringLiteral("ALIQUOTA_ICMS")).isNull())
    return QStringLiteral("%");
  return item.pelaMascara(QStringLiteral("ALIQUOTA_ICMS"), QStringLiteral("0%"));
}

// The marked statement that sorteiaNumero runs when the transaction stays open until the closing;
// the other branch uses the text without the marker.
QString textoDoSorteio(const LayoutDevolucao& l) {
  return comMarca(QString::fromUtf8(sql::proximaNota(false)), l.marca);
}

Celula preenchido(int linha, int coluna, const char* nome, const QString& mascara, int largura) {
  return celulas::numero(linha, coluna, nome, mascara, Alinhamento::Pad, largura);
}

// The first line holds up to 150 characters and the second the next 150: 200 characters print as
// 150 and 50. A text of 150 or fewer leaves the second cell empty.
Tabela observacaoEmDuasLinhas(int linha, int coluna) {
  using namespace celulas;
  // Captured by copy in both cells, because they are called long after this function has returned.
  const auto observacao = [](const Registro& r) {
    return framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACAO")));
  };
  return {
      calculo(linha, coluna,
              [observacao](const Registro& r) {
                const QString t = observacao(r);
                return t.size() <= 120 ? t : t.left(150);
              }),
      calculo(linha + 1, coluna,
              [observacao](const Registro& r) {
                const QString t = observacao(r);
                return t.size() > 150 ? t.mid(150, 150) : QString();
              }),
  };
}

// Works on two sides: it writes the row table and its starting line into `folha`, and returns just
// the heading cell, which the caller must place in one of its own tables.
Celula resumoIcms(FolhaUnica& folha, int linha, int coluna) {
  using namespace celulas;
  const QString mascara = QStringLiteral("#,###,##0.00");
  folha.linhaResumoIcms = linha + 1;
  folha.resumoIcms = {
      alinhada(campo(0, coluna, "CODIGO_NATUREZA_OPERACAO"), Alinhamento::Direita, 7),
      numero(0, coluna + 9, "BASE_CALCULO", mascara, Alinhamento::Direita, 12),
      alinhada(campo(0, coluna + 22, "OBSERVACAO"), Alinhamento::Esquerda, 22),
      numero(0, coluna + 47, "IMPOSTO_CREDITADO", mascara, Alinhamento::Direita, 12),
      numero(0, coluna + 64, "ALIQUOTA", QStringLiteral("##0.00")),
  };
  return fixo(linha, coluna, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
}

// Division rounded up: 26 rows at 13 a page give 2 pages, 27 give 3. Zero or negative arguments
// give 0, which also avoids a division by zero.
int paginasDaDevolucao(int linhas, int porPagina) {
  if (linhas <= 0 || porPagina <= 0)
    return 0;
  return linhas / porPagina + (linhas % porPagina ? 1 : 0);
}

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// A return over the one-page form's limit (FolhaUnica::limiteAposReverter).
struct LimiteDaDevolucao {};

// Closes first, so a query reused for the next return runs again with the new value instead of
// keeping the old rows.
void abreCom(data::Query& q, const QString& parametro, const QVariant& valor) {
  q.close();
  q.paramByName(parametro).setValue(valor);
  q.open();
}

// ImprimeObservacaoICMS: the text on one line, three slices of 70 from the current line, in comp17.
void imprimeObservacaoIcms(TRDprint& rd, const QString& texto, int& linha) {
  // The line is stepped after each slice and ends on the next free one, so several observations
  // printed in a row follow each other without a gap.
  for (const QString& fatia : Fatias(texto, 70, 3))
    rd.ImpF(linha++, 2, fatia, printing::TTipoFonte::comp17);
}

// The reference block from L0 while below L1; the current line ends after the last line printed.
int imprimeReferencias(const LayoutDevolucao& l, TRDprint& rd, data::Query& ref) {
  // `ref` must already be open on this return. The heading takes the first line without consuming
  // a row, so refL1 - refL0 - 1 invoices fit; with 53 and 58 that is four. With no invoices
  // nothing prints, not even the heading, and refL0 is returned.
  int linha = l.refL0;
  ref.first();
  for (; linha < l.refL1; ++linha) {
    if (ref.eof())
      break;
    if (linha == l.refL0) {
      rd.Imp(linha, l.refColuna, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    } else {
      rd.Imp(linha, l.refColuna,
             QStringLiteral("NOTA FISCAL Nro. ") + ref.fieldByName(QStringLiteral("NOTA_SAIDA")).asString() +
                 QStringLiteral(" EMITIDA EM: ") + ref.fieldByName(QStringLiteral("DATA_EMISSAO")).asString());
      ref.next();
    }
  }
  return linha;
}

// Picks the statement for the block and binds just the parameters that block uses.
// `fechamentoCompleto` matters for Bloco::Completo alone, whose text depends on the moment it
// runs.
void executaBloco(Bloco bloco, const Registro& r, double numero, const char* fechamentoCompleto, const char* marca) {
  const char* texto = bloco == Bloco::MarcaDevolucao      ? sql::marcaDevolucao()
                      : bloco == Bloco::ContaProduto      ? sql::contaProduto()
                      : bloco == Bloco::CompletoSemCommit ? sql::fechamentoSemCommit()
                                                          : fechamentoCompleto;
  auto q = framework::novaQuery(comMarca(QString::fromUtf8(texto), marca));
  q->paramByName(QStringLiteral("id_devolucao_cliente")).setValue(r.numero(QStringLiteral("ID_DEVOLUCAO_CLIENTE")));
  // The return mark takes no number; the blocks that record one do.
  if (bloco != Bloco::MarcaDevolucao)
    q->paramByName(QStringLiteral("nota")).setValue(numero);
  if (bloco == Bloco::Completo || bloco == Bloco::CompletoSemCommit)
    q->paramByName(QStringLiteral("empresa")).setValue(r.numero(QStringLiteral("CODIGO_EMPRESA")));
  q->execSql();
}

// Runs the blocks of one moment in the order of the layout's list, skipping those whose condition
// fails. It is called twice per drawn number, at the draw and after the pages, so each block must
// name its moment.
void fechamentos(const LayoutDevolucao& l, Momento momento, const Registro& r, double numero) {
  if (r.texto(QStringLiteral("REIMPRESSAO_GRAVADA")) == QLatin1String("S"))
    return;  // its number is recorded: nothing is written again
  for (const Fechamento& f : l.fechamentos)
    if (f.momento == momento && vale(f.quando, r))
      executaBloco(f.bloco, r, numero,
                   momento == Momento::AoSortear ? sql::fechamentoNoSorteio() : sql::fechamento(), l.marca);
}

// The company's next number under the sequence lock; the blocks that go with a drawn number run at
// once. With a transaction of the layout's own, an error rolls it back before it leaves.
double sorteiaNumero(const LayoutDevolucao& l, const Registro& r, data::Connection* conexao) {
  // Two ways of holding the lock: this branch leaves the transaction open while the return prints,
  // the one below ends its own before the first page.
  if (l.numero.transacaoAteFechamento) {
    // left open: the return's closing block commits it, the run's failure path rolls it back
    if (conexao && !conexao->inTransaction())
      conexao->startTransaction();
    // The lock has to come before the read; in the other order two runs could read the same next
    // number.
    framework::novaQuery(QString::fromUtf8(sql::travaSequencia()))->execSql();
    auto proxima = framework::novaQuery(textoDoSorteio(l));
    abreCom(*proxima, QStringLiteral("empresa"), r.numero(QStringLiteral("CODIGO_EMPRESA")));
    // With exigeSequencia a company without a sequence stops the run here, before anything of this
    // return is printed; without it the number becomes 0.
    if (l.numero.exigeSequencia && (proxima->eof() || proxima->fieldByName(QStringLiteral("proxima_nota")).isNull()))
      throw ui::Error(QStringLiteral("Não existe sequência de notas de saída para a empresa %1.")
                          .arg(r.texto(QStringLiteral("CODIGO_EMPRESA"))));
    double numero = proxima->eof() ? 0 : proxima->fieldByName(QStringLiteral("proxima_nota")).asFloat();
    // Applied before the blocks of the draw run, so the number they record is the one that is
    // printed.
    if (l.numero.seisDigitos)
      numero = RegraSeisDigitos(numero);
    fechamentos(l, Momento::AoSortear, r, numero);
    return numero;
  }
  // A transaction is started only if none is open, as the connection may already be inside one.
  const bool propria = l.numero.transacao && conexao && !conexao->inTransaction();
  if (propria)
    conexao->startTransaction();
  try {
    framework::novaQuery(QString::fromUtf8(sql::travaSequencia()))->execSql();
    auto proxima = framework::novaQuery(QString::fromUtf8(sql::proximaNota(l.numero.transacao)));
    abreCom(*proxima, QStringLiteral("empresa"), r.numero(QStringLiteral("CODIGO_EMPRESA")));
    double numero = proxima->eof() ? 0 : proxima->fieldByName(QStringLiteral("proxima_nota")).asFloat();
    if (l.numero.seisDigitos)
      numero = RegraSeisDigitos(numero);
    fechamentos(l, Momento::AoSortear, r, numero);
    // Committed before any page of this return prints, so what the draw recorded stays even if the
    // printing fails later.
    if (l.numero.transacao && conexao && conexao->inTransaction())
      conexao->commit();
    return numero;
  } catch (...) {
    // Undoes the draw and its blocks together, then passes the error on to executa, whose handler
    // abandons the print job.
    if (l.numero.transacao && conexao && conexao->inTransaction())
      conexao->rollback();
    throw;
  }
}

// ultimosDaSerie: the last series-6 number given in this run, per company.
double numeroDoFormulario(const LayoutDevolucao& l, Registro& r, data::Connection* conexao,
                          std::map<double, double>& ultimosDaSerie) {
  const double notaEntrada = r.numero(QStringLiteral("NOTA_ENTRADA"));
  // Series 6 counts as controlled when controla_formulario is 1, whereas the rule further down
  // looks for 0. Any other value, or a return already in situation 'I', prints the incoming note's
  // number.
  if (l.numero.serie6) {
    const QVariant controle = framework::RetornaConfig(QStringLiteral("controla_formulario"));
    if (controle.isNull() || !controle.isValid() || controle.toDouble() != 1 ||
        r.texto(QStringLiteral("SITUACAO_DEVOLUCAO")) == QLatin1String("I"))
      return notaEntrada;
    auto q = framework::novaQuery(QString::fromUtf8(sql::proximaSerie6()));
    abreCom(*q, QStringLiteral("codigo_empresa"), r.numero(QStringLiteral("CODIGO_EMPRESA")));
    const double regra = q->eof() ? 0 : q->fieldByName(QStringLiteral("numero_nota")).asFloat();
    // two returns of one company in one run never share a number: the tables learn it only from the
    // closing block
    double& ultimo = ultimosDaSerie[r.numero(QStringLiteral("CODIGO_EMPRESA"))];
    // If the tables answer 41 for two returns of one company, the first gets 41 and the second
    // max(41, 42) = 42. A company not seen yet starts at 0 in the map and takes the tables'
    // answer.
    const double numero = ultimo > 0 ? std::max(regra, ultimo + 1) : regra;
    ultimo = numero;
    return numero;
  }
  // The flag goes on before the draw, because the blocks run inside sorteiaNumero may have a
  // condition that reads it.
  const auto sorteia = [&] {
    r.define(QStringLiteral("NUMERO_SORTEADO"), QStringLiteral("S"));
    return sorteiaNumero(l, r, conexao);
  };
  // Such a layout ignores the setting: its own condition decides between a new number and the
  // incoming note's.
  if (!l.numero.porControle)
    return l.numero.sorteia && vale(l.numero.novo, r) ? sorteia() : notaEntrada;
  const QVariant controle = framework::RetornaConfig(QStringLiteral("controla_formulario"));
  // The value must be present and equal to 0; a null or missing setting counts as not controlled.
  const bool controlado = !controle.isNull() && controle.isValid() && controle.toDouble() == 0;
  if (!controlado)
    return l.numero.zeroSemControle ? 0 : notaEntrada;
  // A return in situation 'I' with a recorded number prints that number again. The flag set here
  // is what makes fechamentos write nothing for it.
  if (l.numero.reimprimeGravado && r.texto(QStringLiteral("SITUACAO_DEVOLUCAO")) == QLatin1String("I") &&
      !r.valor(QStringLiteral("NUMERO_GRAVADO")).isNull()) {
    r.define(QStringLiteral("REIMPRESSAO_GRAVADA"), QStringLiteral("S"));
    return r.numero(QStringLiteral("NUMERO_GRAVADO"));
  }
  if (l.numero.sorteia && vale(l.numero.novo, r))
    return sorteia();
  // Also the answer for a controlled return that is not drawn, such as one in situation 'I'
  // without a recorded number under DevolucaoNemITipoT.
  return notaEntrada;
}

// Chooses the item statement by the layout's form of items. The general text at the end is the one
// that takes ordemItens, so that setting has no effect on the other forms.
QString textoDosItens(const LayoutDevolucao& l) {
  if (l.itens == FormaItens::ComDescontos)
    return sql::itensComDescontos();
  if (l.itens == FormaItens::ComObservacoesCorpo || l.itens == FormaItens::ComObservacoesCorpoIpiDoProduto)
    return sql::itensComObservacoesCorpo(l.itens == FormaItens::ComObservacoesCorpoIpiDoProduto);
  if (l.itens == FormaItens::Contados)
    return sql::itensContados();
  if (l.itens == FormaItens::ComLotesEReferencias)
    return sql::itensTavrelli();
  if (l.itens == FormaItens::PorCodigoComClassificacao)
    return sql::itensComClassificacao();
  if (l.itens == FormaItens::Simples || l.itens == FormaItens::SimplesPorQuantidade)
    return sql::itensSimples(l.itens == FormaItens::SimplesPorQuantidade);
  return QString::fromUtf8(sql::itens()).arg(l.ordemItens);
}

// ImprimeLinhas: a text with carriage returns on consecutive lines at one column; the line ends on
// the last piece printed.
void imprimeLinhas(TRDprint& rd, const QString& texto, int& linha, int coluna) {
  const QStringList pedacos = LinhasDoTexto(texto);
  for (int i = 0; i < pedacos.size(); ++i) {
    if (i > 0)
      ++linha;
    rd.Imp(linha, coluna, pedacos.at(i));
  }
}

// The one-page form: the rows and the observation slices counted against the limit, which stops the
// call before the totals and the closing blocks of the return.
void imprimeFolhaUnica(const LayoutDevolucao& l, TRDprint& rd, Registro& dev, data::Query& ref) {
  // The return must fit one sheet: rows print as they are counted, and the limit is checked before
  // totals, references and closing blocks.
  const FolhaUnica& f = l.folhaUnica;
  const QVariant id = dev.valor(QStringLiteral("ID_DEVOLUCAO_CLIENTE"));
  imprimeTabela(rd, l.cabecalho, dev);
  auto itens = framework::novaQuery(textoDosItens(l));
  abreCom(*itens, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
  int linha = l.linhaBase, contados = 0;
  for (itens->first(); !itens->eof(); itens->next()) {
    Registro item(itens.get());
    ++linha;
    ++contados;
    // A row with a product code is a product; without one, a filled OBSERVACAO prints as text and
    // the rest falls to the description table.
    if (!item.valor(QStringLiteral("CODIGO_PRODUTO")).isNull())
      imprimeTabela(rd, l.produto, item, linha);
    else if (item.texto(QStringLiteral("OBSERVACAO")).isEmpty())
      imprimeTabela(rd, l.descricao, item, linha);
    else
      imprimeLinhas(rd, item.texto(QStringLiteral("OBSERVACAO")), linha, f.colunaObservacaoItem);
  }
  ++linha;
  QString resto = framework::TextoEmLinha(dev.texto(QStringLiteral("OBSERVACAO"))).trimmed();
  // The width is tested because a slice of zero characters would never shorten the text and the
  // loop would not end.
  while (!resto.isEmpty() && f.larguraFatia > 0) {
    ++linha;
    ++contados;
    rd.Imp(linha, f.colunaFatia, resto.left(f.larguraFatia));
    resto.remove(0, f.larguraFatia);
  }
  // Thrown so that executa can roll back and abandon the job before it shows the message; the
  // other form of the check shows the message first and aborts afterwards.
  if (contados > f.limite && f.limiteAposReverter)
    throw LimiteDaDevolucao{};
  if (contados > f.limite) {
    ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::TMsgDlgType::mtInformation,
                   ui::TMsgDlgBtn::mbOK);
    ui::Abort();
  }
  imprimeTabela(rd, l.rodape, dev);
  abreCom(ref, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
  imprimeReferencias(l, rd, ref);
  imprimeTabela(rd, l.fim, dev);
  // Walks the open item query a second time. The line is stepped before the product test, so a row
  // without a product leaves its line blank and the rest keep their spacing.
  if (f.linhaListaInferior > 0) {
    linha = f.linhaListaInferior;
    for (itens->first(); !itens->eof(); itens->next()) {
      Registro item(itens.get());
      ++linha;
      if (!item.valor(QStringLiteral("CODIGO_PRODUTO")).isNull())
        imprimeTabela(rd, f.listaInferior, item, linha);
    }
  }
  // Here the line is stepped after each row, so the first one prints on linhaResumoIcms itself.
  if (f.linhaResumoIcms > 0) {
    auto resumo = framework::novaQuery(QString::fromUtf8(sql::resumoIcmsEntrada()));
    abreCom(*resumo, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), dev.valor(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")));
    linha = f.linhaResumoIcms;
    for (resumo->first(); !resumo->eof(); resumo->next(), ++linha)
      imprimeTabela(rd, f.resumoIcms, Registro(resumo.get()), linha);
  }
}

// The Halvisca carry-forward: rows counted with their ICMS observations, pages closed at `cheia`
// rows (fewer once a carried total opened the page) while the return takes more than one page.
void imprimeComTransporte(const LayoutDevolucao& l, TRDprint& rd, Registro& dev, data::Query& ref) {
  // Needs two passes over the items: the first counts rows to know the number of pages, the second
  // prints with a running sum.
  const Transporte& t = l.transporte;
  const QVariant id = dev.valor(QStringLiteral("ID_DEVOLUCAO_CLIENTE"));
  imprimeTabela(rd, l.cabecalho, dev);
  auto itens = framework::novaQuery(textoDosItens(l));
  abreCom(*itens, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
  // Such an item takes two printed lines and therefore counts as two, in the total as well as on
  // the page.
  const auto comObservacao = [&](const Registro& item) {
    return t.colunaObservacaoItem > 0 && !item.valor(QStringLiteral("OBSERVACAO")).isNull();
  };
  int contagem = 0;
  for (itens->first(); !itens->eof(); itens->next())
    contagem += comObservacao(Registro(itens.get())) ? 2 : 1;
  const int paginas = paginasDaDevolucao(contagem, t.porPagina);
  // Defined before the rows, since the tables for continued and last pages print it.
  dev.define(QStringLiteral("PAGINAS"), printing::formatNumber(paginas, QStringLiteral("00")));
  int restantes = paginas, pagina = 0, linha = l.linhaBase, naPagina = 0;
  ora::Exact soma;  // the products' values on their decimals
  bool transporta = false, continuada = false;
  const Tabela& cabecalhoSeguinte = t.cabecalhoContinuada.empty() ? l.cabecalho : t.cabecalhoContinuada;
  const auto quebra = [&] {
    // A single-page return never breaks. The capacity drops to cheiaContinuada once a carried-in
    // total has taken a line: with 14 and 13, 30 plain rows fall as 14, 13 and 3.
    if (naPagina < (continuada ? t.cheiaContinuada : t.cheia) || paginas <= 1)
      return;
    transporta = true;
    ++linha;
    rd.Imp(linha, t.colunaTransporteA > 0 ? t.colunaTransporteA : t.colunaTransporte,
           t.aTransportar + data::formatDecimal(soma, t.mascaraA));
    if (restantes != 0) {
      ++pagina;
      dev.define(QStringLiteral("PAGINA"), printing::formatNumber(pagina, QStringLiteral("00")));
      // These belong to the sheet being left, so they print before Novapagina, and the header
      // after it.
      imprimeTabela(rd, l.continuada, dev);
      imprimeTabela(rd, l.canhoto, dev);
      rd.Novapagina();
      imprimeTabela(rd, cabecalhoSeguinte, dev);
      // Continued sheets may start their rows at another height; zero means the same base line as
      // the first sheet.
      linha = t.linhaAposQuebra > 0 ? t.linhaAposQuebra : l.linhaBase;
      --restantes;
      naPagina = 0;
    }
  };
  for (itens->first(); !itens->eof(); itens->next()) {
    Registro item(itens.get());
    // Depending on antesDaLinha the check runs before a row or after it. Checking before means a
    // sheet that is exactly full at the last item is not turned.
    if (t.antesDaLinha)
      quebra();
    ++linha;
    // The carried-in total takes the row's line and pushes the row one down. It waits for this
    // point, the first row of the new sheet, rather than printing at the break.
    if (transporta && (t.soPositivo ? soma > ora::Exact() : !soma.isZero())) {
      rd.Imp(linha, t.colunaTransporte, t.deTransporte + data::formatDecimal(soma, t.mascaraDe));
      continuada = true;
      transporta = false;
      ++linha;
    }
    ++naPagina;
    const bool comProduto = !item.valor(QStringLiteral("CODIGO_PRODUTO")).isNull();
    if (!comProduto && t.colunaLinhasObservacao > 0 && !item.texto(QStringLiteral("OBSERVACAO")).isEmpty())
      imprimeLinhas(rd, item.texto(QStringLiteral("OBSERVACAO")), linha, t.colunaLinhasObservacao);
    else
      imprimeTabela(rd, comProduto ? l.produto : l.descricao, item, linha);
    // The item's observation goes below it as one line, cut to larguraObservacaoItem, and uses up
    // a second unit of the page.
    if (comObservacao(item)) {
      ++naPagina;
      ++linha;
      rd.Imp(linha, t.colunaObservacaoItem,
             framework::TextoEmLinha(item.texto(QStringLiteral("OBSERVACAO"))).left(t.larguraObservacaoItem));
    }
    soma += item.decimal(QStringLiteral("VALOR_TOTAL_PRODUTO"));
    // a row with its observation can step over the count: a page is full once it reaches it
    if (!t.antesDaLinha)
      quebra();
  }
  imprimeTabela(rd, l.rodape, dev);
  if (paginas > 1)
    imprimeTabela(rd, l.ultimaPagina, dev);
  // A zero refL0 means the form has no reference block, so the query is not even opened.
  if (l.refL0 > 0) {
    abreCom(ref, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
    imprimeReferencias(l, rd, ref);
  }
  imprimeTabela(rd, l.canhoto, dev);
}

void imprimeContinuo(const LayoutDevolucao& l, TRDprint& rd, Registro& dev, data::Query& ref) {
  // Here a row is counted and checked before it prints, so the row that does not fit moves whole
  // to the next sheet.
  const Continuo& c = l.continuo;
  const QVariant id = dev.valor(QStringLiteral("ID_DEVOLUCAO_CLIENTE"));
  imprimeTabela(rd, l.cabecalho, dev);
  auto itens = framework::novaQuery(textoDosItens(l));
  abreCom(*itens, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
  const QString observacao = framework::TextoEmLinha(dev.texto(QStringLiteral("OBSERVACAO"))).trimmed();
  // Slices rounded up: 130 characters at 60 make 3. A width of zero gives none.
  const int fatias = c.larguraFatia > 0 ? (observacao.size() + c.larguraFatia - 1) / c.larguraFatia : 0;
  int linha = l.linhaBase, naPagina = 0, noDocumento = 0;
  ora::Exact soma;  // the products' values on their decimals
  // Turns the sheet when the pending row passes the limit, or when it is the last one and the
  // observation slices would not fit below it. With a limit of 30, a last row that is number 28
  // with 3 slices gives 31 and turns.
  const auto verifica = [&](int total) {
    const bool ultima = noDocumento == total;
    if (naPagina <= c.limite && !(ultima && naPagina + fatias > c.limite))
      return;
    // Printed on the line the pending row would have taken; the sum does not contain that row yet.
    rd.Imp(linha, c.colunaTransporte, c.aTransportar + data::formatDecimal(soma, c.mascara));
    imprimeTabela(rd, l.continuada, dev);
    rd.Novapagina();
    imprimeTabela(rd, l.cabecalho, dev);
    linha = l.linhaBase + 1;
    rd.Imp(linha, c.colunaTransporte, c.deTransporte + data::formatDecimal(soma, c.mascara));
    // Two lines are already spoken for: the carried-in total just printed and the row about to
    // print.
    naPagina = 2;
    ++linha;
  };
  // Stays false for a return without items, and then its observation is not printed either.
  bool algum = false;
  for (itens->first(); !itens->eof(); itens->next()) {
    Registro item(itens.get());
    algum = true;
    const int total = static_cast<int>(item.numero(QStringLiteral("QTD_ITENS")));
    ++linha;
    ++noDocumento;
    ++naPagina;
    verifica(total);
    // Added to the sum after the check, so a total carried at this row covers the earlier ones
    // alone.
    if (!item.valor(QStringLiteral("CODIGO_PRODUTO")).isNull()) {
      imprimeTabela(rd, l.produto, item, linha);
      soma += item.decimal(QStringLiteral("VALOR_TOTAL_PRODUTO"));
    } else if (item.texto(QStringLiteral("OBSERVACAO")).isEmpty()) {
      imprimeTabela(rd, l.descricao, item, linha);
    } else {
      const QStringList pedacos = LinhasDoTexto(item.texto(QStringLiteral("OBSERVACAO")));
      // The first piece was counted with its row; each further piece takes a line of its own,
      // counts against the limit and may turn the sheet in the middle of a text.
      for (int i = 0; i < pedacos.size(); ++i) {
        if (i > 0) {
          ++linha;
          ++noDocumento;
          ++naPagina;
          verifica(total);
        }
        rd.Imp(linha, 8, pedacos.at(i));
      }
    }
  }
  // larguraFatia must be above zero when there is an observation, because the text is shortened by
  // that width at each step.
  for (QString resto = algum ? observacao : QString(); !resto.trimmed().isEmpty(); resto.remove(0, c.larguraFatia))
    rd.Imp(++linha, c.colunaFatia, resto.left(c.larguraFatia));
  imprimeTabela(rd, l.rodape, dev);
  abreCom(ref, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
  imprimeReferencias(l, rd, ref);
  imprimeTabela(rd, l.fim, dev);
}

// The carry-forward by units (see Unidades).
void imprimePorUnidades(const LayoutDevolucao& l, TRDprint& rd, Registro& dev, data::Query& ref) {
  const Unidades& u = l.unidades;
  const QVariant id = dev.valor(QStringLiteral("ID_DEVOLUCAO_CLIENTE"));
  imprimeTabela(rd, l.cabecalho, dev);
  auto itens = framework::novaQuery(textoDosItens(l));
  // Runs before the items are opened, because the reference text is a parameter of their
  // statement. Invoices 101 and 102 give "DEVOLUCAO REFERENTE NF(s): 101/102".
  if (u.referenciaNosItens) {
    auto notas = framework::novaQuery(comMarca(QString::fromUtf8(sql::referenciasComPropriedade()), l.marca));
    abreCom(*notas, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
    QStringList numeros;
    for (notas->first(); !notas->eof(); notas->next())
      numeros << notas->fieldByName(QStringLiteral("NOTA_SAIDA")).asString();
    // a bound value, never a constant in the statement
    itens->paramByName(QStringLiteral("referencia"))
        .setValue(numeros.isEmpty() ? QVariant(QString()) : QVariant(QStringLiteral("DEVOLUCAO REFERENTE NF(s): ") + numeros.join(u'/')));
  }
  abreCom(*itens, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
  // Tells observation rows from product rows; a layout with column zero treats each row as a
  // product.
  const auto observacaoDaLinha = [&](const Registro& item) {
    return u.colunaLinhaObservacao > 0 && !item.valor(QStringLiteral("OBSERVACAO")).isNull();
  };
  int linhas = 0, estimativa = 0;
  for (itens->first(); !itens->eof(); itens->next()) {
    const Registro item(itens.get());
    ++linhas;
    ++estimativa;
    // A product observation adds one row up to 30 characters and two beyond that: 10 rows, two of
    // them with observations of 20 and 80 characters, are estimated at 13.
    if (!item.valor(u.campoObservacaoItem).isNull())
      estimativa += item.texto(u.campoObservacaoItem).size() <= 30 ? 1 : 2;
  }
  // Counts the current form too, so a value above 1 means that another one is expected.
  int restantes = paginasDaDevolucao(u.porFormasRestantes ? estimativa : linhas, u.porForma);
  // `marca` becomes 1 with the first carried-in total and stays so, which takes one row off the
  // capacity of the later forms.
  int linha = l.linhaBase, naForma = 0, marca = 0, lidas = 0;
  ora::Exact soma;  // the products' values on their decimals
  bool transporta = false;
  const Tabela& seguinte = u.cabecalhoContinuada.empty() ? l.cabecalho : u.cabecalhoContinuada;
  const auto imprimeObservacao = [&](int em, int coluna, const QString& texto) {
    if (u.observacaoComp17)
      rd.ImpF(em, coluna, texto, printing::TTipoFonte::comp17);
    else
      rd.Imp(em, coluna, texto);
  };
  for (itens->first(); !itens->eof(); itens->next()) {
    Registro item(itens.get());
    bool abaixo = false;  // the row printed on the line below the current one
    ++lidas;
    ++linha;
    // With a zero sum no line is printed, and the request stays pending for the next row.
    if (transporta && !soma.isZero()) {
      rd.Imp(linha, u.colunaDe, u.deTransporte + data::formatDecimal(soma, u.mascaraDe));
      marca = 1;
      transporta = false;
      ++linha;
    }
    if (observacaoDaLinha(item)) {
      // one line below the row's own, the current line kept unless a second line is taken
      const QString texto = framework::TextoEmLinha(item.texto(QStringLiteral("OBSERVACAO")));
      abaixo = true;
      ++naForma;
      imprimeObservacao(linha + 1, u.colunaLinhaObservacao, texto.left(u.larguraObservacaoItem));
      // The overflow goes to a second line, cut at larguraSegunda, and is counted as one more
      // unit.
      if (u.larguraSegunda > 0 && texto.size() > u.larguraObservacaoItem) {
        ++naForma;
        imprimeObservacao(linha + 2, u.colunaLinhaObservacao, texto.mid(u.larguraObservacaoItem, u.larguraSegunda));
        ++linha;
      }
    } else {
      ++naForma;
      imprimeTabela(rd, l.produto, item, linha);
      if (u.colunaObservacaoItem > 0 && !item.valor(u.campoObservacaoItem).isNull()) {
        const QString texto = framework::TextoEmLinha(item.texto(u.campoObservacaoItem));
        ++naForma;
        ++linha;
        imprimeObservacao(linha, u.colunaObservacaoItem, texto.left(u.larguraObservacaoItem));
        if (u.larguraSegunda > 0 && texto.size() > u.larguraObservacaoItem) {
          ++naForma;
          ++linha;
          imprimeObservacao(linha, u.colunaObservacaoItem, texto.mid(u.larguraObservacaoItem, u.larguraSegunda));
        }
      }
      // Observation rows do not reach this line and leave the sum alone.
      soma += item.decimal(QStringLiteral("VALOR_TOTAL_PRODUTO"));
    }
    const bool maisLinhas = lidas < linhas;
    // Two measures of whether another form is due: the estimate still holds one, or the return has
    // more rows than minimoLinhas.
    const bool daForma = u.porFormasRestantes ? restantes > 1 : linhas > u.minimoLinhas;
    // With a limit of 14 the first form closes after its 15th unit; after a carried-in total the
    // bound is 13, so the next closes after 14. An item is never split: its observation lines are
    // printed before this test.
    if (naForma > u.limite - marca && (daForma || maisLinhas)) {
      transporta = true;
      // below an observation printed under the current line, never over it
      linha += abaixo ? 2 : 1;
      rd.Imp(linha, u.colunaA, u.aTransportar + data::formatDecimal(soma, u.mascaraA));
      // the count of forms keeps the form's own cases; rows still to come always turn the form
      if (u.porFormasRestantes || restantes != 0 || maisLinhas) {
        imprimeTabela(rd, l.continuada, dev);
        rd.Novapagina();
        imprimeTabela(rd, seguinte, dev);
        linha = l.linhaBase;
        // Kept from going negative, because rows still to come can turn more forms than were
        // estimated.
        restantes = std::max(0, restantes - 1);
        naForma = 0;
      }
    }
  }
  imprimeTabela(rd, l.rodape, dev);
  if (l.refL0 > 0) {
    abreCom(ref, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
    imprimeReferencias(l, rd, ref);
  }
  imprimeTabela(rd, l.fim, dev);
}

// The companies of the returns handed over choose the form (see LayoutDevolucao::redirecoes).
// Answers true when a sibling printed the call.
bool redireciona(const LayoutDevolucao& l, ui::TComponent* owner, TRDprint* impressora) {
  auto q = framework::novaQuery(comMarca(QString::fromUtf8(sql::empresasDaSelecao()), l.marca));
  q->open();
  QStringList empresas;
  // Holds each distinct destination once; the layout's own form counts as one too, so own and
  // foreign companies together already make two.
  std::vector<LayoutDoHost*> destinos;  // nullptr: this layout's own form
  for (q->first(); !q->eof(); q->next()) {
    const data::Field& c = q->fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    // A null company is treated as 0 and left out of the list shown to the user.
    const int empresa = c.isNull() ? 0 : c.asInteger();
    if (!c.isNull())
      empresas << c.asString();
    // demaisEmpresas is the default and an entry of `redirecoes` for this company replaces it; if
    // two entries name one company, the later wins.
    LayoutDoHost* destino = l.demaisEmpresas;
    for (const RedirecaoDevolucao& r : l.redirecoes)
      if (r.empresa == empresa)
        destino = r.layout;
    if (std::find(destinos.begin(), destinos.end(), destino) == destinos.end())
      destinos.push_back(destino);
  }
  // An empty selection still goes to the form for the other companies when there is one.
  if (destinos.empty() && l.demaisEmpresas)
    destinos.push_back(l.demaisEmpresas);
  // One print job has one form, so a mixed selection stops here, before the printer is opened.
  if (destinos.size() > 1) {
    ui::MessageDlg(textoFormulariosDiferentes(empresas.join(QStringLiteral(", "))), ui::TMsgDlgType::mtWarning,
                   ui::TMsgDlgBtn::mbOK);
    ui::Abort();
  }
  // A single null destination means that this layout prints the call itself, and the answer is
  // false.
  if (destinos.size() == 1 && destinos.front()) {
    destinos.front()(owner, impressora);
    // Unless semAbortar is set, the call ends in ui::Abort once the sibling has printed; with it,
    // the true makes executa return quietly.
    if (!l.semAbortar)
      ui::Abort();
    return true;
  }
  return false;
}

// The first mode with a positive limit wins, in this order: one sheet, continuous, carried total,
// units. A layout that sets none of them gets the plain paging below, governed by itensPorPagina.
void imprimeDevolucao(const LayoutDevolucao& l, TRDprint& rd, Registro& dev, data::Query& ref) {
  if (l.folhaUnica.limite > 0) {
    imprimeFolhaUnica(l, rd, dev, ref);
    return;
  }
  if (l.continuo.limite > 0) {
    imprimeContinuo(l, rd, dev, ref);
    return;
  }
  if (l.transporte.porPagina > 0) {
    imprimeComTransporte(l, rd, dev, ref);
    return;
  }
  if (l.unidades.limite > 0) {
    imprimePorUnidades(l, rd, dev, ref);
    return;
  }
  const QVariant id = dev.valor(QStringLiteral("ID_DEVOLUCAO_CLIENTE"));
  imprimeTabela(rd, l.cabecalho, dev);

  auto itens = framework::novaQuery(textoDosItens(l));
  abreCom(*itens, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
  int contagem = 0;
  for (itens->first(); !itens->eof(); itens->next())
    ++contagem;
  itens->first();
  const int paginas = paginasDaDevolucao(contagem, l.itensPorPagina);
  // Counts the turns still allowed, one less than the pages: 45 rows at 20 make 3 pages and 2
  // turns.
  int restantes = paginas - 1, pagina = 0, linha = l.linhaBase, naPagina = 0;
  ora::Exact soma;  // the products' values on their decimals
  bool transporta = false;
  // The item tables cannot see the return's record, so its SUFRAMA state is passed to each item as
  // SEM_SUFRAMA, 1 when the return has none.
  const bool suframa = !dev.texto(QStringLiteral("SUFRAMA")).isEmpty();
  // The outgoing invoice of the first row names the ICMS observations.
  const QVariant primeiraNota = itens->eof() ? QVariant() : itens->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
  // The first row's invoice was read before this loop because the loop leaves the query at its
  // end, where the ICMS observations could no longer find it.
  for (; !itens->eof(); itens->next()) {
    Registro item(itens.get());
    item.define(QStringLiteral("SEM_SUFRAMA"), suframa ? 0 : 1);
    ++linha;
    if (transporta && soma > ora::Exact()) {
      rd.Imp(linha, 8, QStringLiteral("DE TRANSPORTE") + rotinas::ReplicaCaractere(u'.', 43));
      rd.Imp(linha, 65, PreencheEsquerda(data::formatDecimal(soma, kValor), 10));
      transporta = false;
      ++linha;
    }
    ++naPagina;
    const bool comProduto = !item.valor(QStringLiteral("CODIGO_PRODUTO")).isNull();
    imprimeTabela(rd, comProduto ? l.produto : l.descricao, item, linha);
    // Cells common to all rows, printed over the product or description cells on the same line.
    imprimeTabela(rd, l.todas, item, linha);
    soma += item.decimal(QStringLiteral("VALOR_TOTAL_PRODUTO"));
    // With 40 rows at 20, the sheet turns after row 20; after row 40 no turn is left, so the total
    // line prints but no empty sheet is opened.
    if (contagem > l.itensPorPagina && naPagina >= l.itensPorPagina) {
      transporta = true;
      ++linha;
      rd.Imp(linha, 8, QStringLiteral("A TRANSPORTAR") + rotinas::ReplicaCaractere(u'.', 43));
      rd.Imp(linha, 66, PreencheEsquerda(data::formatDecimal(soma, QStringLiteral("##,###,##0.00")), 9));
      if (restantes != 0) {
        ++pagina;
        dev.define(QStringLiteral("PAGINA"), printing::formatNumber(pagina, QStringLiteral("00")));
        dev.define(QStringLiteral("PAGINAS"), printing::formatNumber(paginas, QStringLiteral("00")));
        imprimeTabela(rd, l.continuada, dev);
        imprimeTabela(rd, l.canhoto, dev);
        rd.Novapagina();
        imprimeTabela(rd, l.cabecalho, dev);
        linha = l.linhaBase;
        --restantes;
        naPagina = 0;
      }
    }
  }

  imprimeTabela(rd, l.rodape, dev);
  if (paginas > 1) {
    dev.define(QStringLiteral("PAGINAS"), printing::formatNumber(paginas, QStringLiteral("00")));
    imprimeTabela(rd, l.ultimaPagina, dev);
  }
  abreCom(ref, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), id);
  // The ICMS observations follow the last reference line actually printed, so their position moves
  // with the number of invoices.
  linha = imprimeReferencias(l, rd, ref);
  if (l.observacoesIcms) {
    ++linha;
    auto obs = framework::novaQuery(QString::fromUtf8(sql::observacoesIcms()));
    abreCom(*obs, QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), primeiraNota);
    // Observations appear only when the ICMS base differs from the product total, for example 800
    // against 1000; equal values print none.
    if (dev.numero(QStringLiteral("TOTAL_PRODUTOS")) != dev.numero(QStringLiteral("BASE_ICMS")))
      for (obs->first(); !obs->eof(); obs->next())
        imprimeObservacaoIcms(rd, obs->fieldByName(QStringLiteral("OBSERVACAO")).asString(), linha);
  }
  imprimeTabela(rd, l.canhoto, dev);
  imprimeTabela(rd, l.fim, dev);
}

}  // namespace

// Runs the whole job. The checks, the redirection and the dialogs come before the printer is
// opened, so a refusal there leaves no job behind; from the `try` on, each exit by exception has
// to abandon it.
void executa(const LayoutDevolucao& l, ui::TComponent* owner, TRDprint* impressora) {
  TRDprint& rd = *impressora;
  if (l.exigeCorrente && !temDevolucaoCorrente(owner)) {
    ui::MessageBox(QStringLiteral("Nota Fiscal não encontrada para impressão."), QStringLiteral(".:: Advertência ::."),
                   ui::MB_OK | ui::MB_ICONWARNING);
    return;
  }
  // Comes before this layout's own dialog, so the user is not asked twice when a sibling takes
  // over.
  if ((!l.redirecoes.empty() || l.demaisEmpresas) && redireciona(l, owner, impressora))
    return;
  if (l.exigeCorrente && !framework::PrintDialogDaTela(owner).Execute())
    return;
  // Prepared once for the call; the paging routines reopen it with each return's id.
  auto ref = framework::novaQuery(comMarca(QString::fromUtf8(sql::referencias()), l.marca));
  if (l.dialogo && !framework::PrintDialogDaTela(framework::F_Devolucao_Corrente.get()).Execute())
    return;
  // Both options are only switched on here; a layout without them leaves the printer's own
  // settings.
  if (l.preview)
    rd.OpcoesPreview.Preview = true;
  if (l.gerenciador)
    rd.UsaGerenciadorImpr = true;
  // The sheet's size and pitch are set before Abrir, so the job opens with them.
  rd.FonteTamanhoPadrao = l.fonte;
  rd.TamanhoQteLPP = l.lpp;
  rd.TamanhoQteLinhas = l.linhas;
  rd.TamanhoQteColunas = l.colunas;
  rd.title = QString::fromUtf8(l.procedimento);
  rd.Abrir();
  if (l.setup && !rd.Setup())
    ui::Abort();  // a refused set-up dropped the job: nothing printed, nothing marked
  // Declared outside the try so that the handlers can reach it; it stays null until the return
  // query exists.
  data::Connection* conexao = nullptr;
  try {
    // The rural property of the host's screen: its values go into the return query as parameters.
    auto dev = framework::novaQuery(comMarca(sql::devolucao(l.consulta), l.marca));
    conexao = dev->connection();
    // The property parameters must be bound before dev is opened: empty when the layout wants none
    // from the screen, and otherwise from the screen's property. Only propriedadeDaNotaEntrada
    // leaves them unbound.
    if (l.consulta.semPropriedadeDaTela) {
      dev->paramByName(QStringLiteral("tem_propriedade")).setValue(0);
      for (const char* campo : {"endereco", "bairro", "inscricao_produtor", "cidade", "cep", "uf"})
        dev->paramByName(QLatin1String(campo)).setValue(QString());
    } else if (!l.consulta.propriedadeDaNotaEntrada) {
      auto prop = framework::novaQuery(comMarca(QString::fromUtf8(sql::propriedadeRural()), l.marca));
      abreCom(*prop, QStringLiteral("id_propriedade"), framework::IdPropriedadeDaTela(owner));
      const bool temPropriedade = !prop->eof();
      dev->paramByName(QStringLiteral("tem_propriedade")).setValue(temPropriedade ? 1 : 0);
      // Without a property the parameters still receive empty texts, so none keeps an undefined
      // value.
      for (const char* campo : {"endereco", "bairro", "inscricao_produtor", "cidade", "cep", "uf"})
        dev->paramByName(QLatin1String(campo))
            .setValue(temPropriedade ? QVariant(prop->fieldByName(QLatin1String(campo)).asString()) : QVariant(QString()));
    }
    dev->open();
    // The rural property of the first return's first outgoing invoice serves every return of the call.
    std::vector<std::pair<QString, QString>> propriedade;
    if (l.propriedadeDaPrimeiraNota && !dev->eof()) {
      auto notas = framework::novaQuery(comMarca(QString::fromUtf8(sql::referenciasComPropriedade()), l.marca));
      abreCom(*notas, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), dev->fieldByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).value());
      const double idPropriedade =
          notas->eof() ? 0 : notas->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat();
      auto prop = framework::novaQuery(QString::fromUtf8(sql::propriedadeDaNota()));
      abreCom(*prop, QStringLiteral("propriedade"), idPropriedade);
      // If the property is not found the list stays empty and the returns keep the customer's
      // address.
      if (!prop->eof())
        for (const auto& [campo, coluna] : {std::pair{"ENDERECO_CLIENTE", "endereco"}, std::pair{"BAIRRO_CLIENTE", "bairro"},
                                            std::pair{"CEP_CLIENTE", "cep"}, std::pair{"CIDADE_CLIENTE", "cidade"},
                                            std::pair{"UF_CLIENTE", "uf"},
                                            std::pair{"INSCRICAO_ESTADUAL_CLIENTE", "inscricao_produtor"}})
          propriedade.emplace_back(QLatin1String(campo), prop->fieldByName(QLatin1String(coluna)).asString());
    }
    // Turns the sheet between returns but not before the first, which would put out a blank one.
    bool primeira = true;
    std::map<double, double> ultimosDaSerie;
    for (dev->first(); !dev->eof(); dev->next()) {
      if (!primeira)
        rd.Novapagina();
      primeira = false;
      Registro r(dev.get());
      // Both flags start at 'N' for each return; numeroDoFormulario may turn them to 'S', and
      // fechamentos and vale read them after the pages.
      r.define(QStringLiteral("REIMPRESSAO_GRAVADA"), QStringLiteral("N"));
      r.define(QStringLiteral("NUMERO_SORTEADO"), QStringLiteral("N"));
      // Replaces the address before the texts below are derived, so INSCRICAO_CLIENTE already uses
      // the property's registration.
      for (const auto& [campo, valor] : propriedade)
        r.define(campo, valor);
      // Settled before printing, since the header and the receipt print the number.
      const double numero = numeroDoFormulario(l, r, dev->connection(), ultimosDaSerie);
      r.define(QStringLiteral("NUMERO_FORMULARIO"), numero);
      const QString tipo = r.texto(QStringLiteral("TIPO_PESSOA"));
      // Three forms of one number: 123 gives 000123, 123 and 123, while 1234567 gives 1234567
      // twice and then 234567, the last six digits.
      r.define(QStringLiteral("NUMERO_TEXTO"), printing::formatNumber(numero, QStringLiteral("000000")));
      r.define(QStringLiteral("NUMERO_SIMPLES"), QString::number(static_cast<qint64>(numero)));
      r.define(QStringLiteral("NUMERO_SEIS"), QString::number(static_cast<qint64>(numero)).right(6));
      r.define(QStringLiteral("CNPJ_CPF_CLIENTE"), DocumentoDoCliente(r.texto(QStringLiteral("CGC_CLIENTE")), tipo));
      r.define(QStringLiteral("DOCUMENTO_CLIENTE"), documentoPorPosicao(r.texto(QStringLiteral("CGC_CLIENTE")), tipo));
      r.define(QStringLiteral("INSCRICAO_CLIENTE"), tipo == QLatin1String("E") ? QStringLiteral("ISENTO")
                                                                              : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")));
      r.define(QStringLiteral("CFOP_TEXTO"), TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))));
      r.define(QStringLiteral("CNPJ_TRANSPORTADORA"), cnpjDaTransportadora(r.texto(QStringLiteral("CGC_TRANSPORTADORA"))));
      if (l.volumesDasNotas) {
        auto volumes = framework::novaQuery(comMarca(QString::fromUtf8(sql::volumesDasNotas()), l.marca));
        abreCom(*volumes, QStringLiteral("ID_DEVOLUCAO_CLIENTE"), r.valor(QStringLiteral("ID_DEVOLUCAO_CLIENTE")));
        r.define(QStringLiteral("VOLUMES"), volumes->eof() ? QString() : volumes->fieldByName(QStringLiteral("volumes")).asString());
      }
      imprimeDevolucao(l, rd, r, *ref);
      // Runs after the pages, so a return whose printing throws is not recorded by these blocks.
      fechamentos(l, Momento::AposPaginas, r, numero);
      if (l.numero.transacaoAteFechamento && dev->connection() && dev->connection()->inTransaction())
        dev->connection()->commit();  // a drawn number of a return that is not recorded: the lock ends
      // Done for each return after its closing blocks and commit, so a later failure does not come
      // between a recorded return and its pages.
      rd.commitDocument();
    }
    rd.Fechar();
  } catch (const LimiteDaDevolucao&) {
    // The transaction ends before the message is shown, so no lock is held while the dialog waits
    // for the user.
    if (conexao && conexao->inTransaction())
      conexao->rollback();
    if (rd.isOpen())
      rd.abandon();
    ui::MessageDlg(QStringLiteral("A nota possui mais itens que o permitido!"), ui::TMsgDlgType::mtInformation,
                   ui::TMsgDlgBtn::mbOK);
    ui::Abort();
  } catch (...) {
    // Only this mode leaves a transaction open across the pages; in the other one sorteiaNumero
    // has already committed or rolled back.
    if (l.numero.transacaoAteFechamento) {
      if (conexao && conexao->inTransaction())
        conexao->rollback();
    }
    if (rd.isOpen())
      rd.abandon();
    // Passed on unchanged, so ui::Abort and real errors reach the caller as they were raised.
    throw;
  }
}

}  // namespace zorda::layouts::devolucao
