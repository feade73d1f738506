/*
 * Lays out the invoices of the host screen's data set, one after another, on the printer it is
 * given. For each row a fresh Pagina carries the line cursor from header to items, observation,
 * tax line and total, each step starting where the previous one stopped or at its own minimum
 * line. The item and tax queries also belong to the screen and are reopened with the invoice's
 * key. Outside a preview the database mark comes before the pages are released, so a failing
 * update leaves them unreleased and the open job is abandoned.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Saida_Avulsa_Servico_Kelvascos.h"

#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/connection.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"
#include "framework/blocos/blocos.h"

#include <algorithm>

namespace zorda::layouts::servico {

namespace {

using printing::TRDprint;
using printing::TTipoFonte;
using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");
constexpr int kPrimeiraLinhaDosItens = 22, kFimDosItens = 46, kLinhaObservacao = 47, kLinhaTotais = 54;

// Built on first use and kept for later calls. The cells hold column names and functions of the
// row, so one table serves whichever invoice is passed with it.
const Tabela& cabecalho() {
  static const Tabela t = {
      alinhada(campo(13, 2, "DESCRICAO_NATUREZA_OPERACAO"), Alinhamento::Esquerda, 30),
      campo(13, 42, "CODIGO_NATUREZA_OPERACAO"),
      calculo(13, 60, [](const Registro& r) { return r.valor(QStringLiteral("DATA_EMISSAO")).toDate().toString(QStringLiteral("dd/MM/yyyy")); }),
      comEstilo(campo(13, 140, "NOTA_SAIDA"), TTipoFonte::comp17),
      campo(16, 13, "NOME_CLIENTE"),
      campo(17, 13, "ENDERECO_CLIENTE"),
      campo(17, 100, "CIDADE_CLIENTE"),
      campo(17, 150, "UF_CLIENTE"),
      calculo(18, 13,
              [](const Registro& r) { return MascaraCnpjCpf(r.texto(QStringLiteral("CNPJ_CLIENTE")), r.texto(QStringLiteral("tipo_pessoa"))); }),
      campo(18, 75, "INSCRICAO_ESTADUAL_CLIENTE"),
  };
  return t;
}

const Tabela& valoresDoItem() {
  static const Tabela t = {alinhada(numero(0, 124, "VALOR_UNITARIO", kValor), Alinhamento::Direita, 10),
                           alinhada(numero(0, 150, "VALOR_TOTAL", kValor), Alinhamento::Direita, 10)};
  return t;
}

const Tabela& iss() {
  static const Tabela t = {alinhada(numero(0, 30, "BASE_CALCULO", kValor), Alinhamento::Direita, 7),
                           alinhada(numero(0, 48, "ALIQUOTA", QStringLiteral("00#.###")), Alinhamento::Direita, 7),
                           alinhada(numero(0, 79, "IMPOSTO_DEBITADO", kValor), Alinhamento::Direita, 10)};
  return t;
}

// A query of the host's screen whose parameter the layout sets.
data::Query& consultaDaTela(ui::TComponent* tela, const QString& nome) {
  // The callers set a parameter, which needs a data::Query; another kind of data set under that
  // name raises an error naming it and the screen.
  auto* q = dynamic_cast<data::Query*>(&framework::DataSetDaTela(tela, nome));
  if (!q)
    throw ui::Error(nome + QStringLiteral(" de ") + (tela ? tela->Name() : QString()) + QStringLiteral(" não é uma consulta"));
  return *q;
}

// The page of one invoice: its current line and whether its header was printed.
struct Pagina {
  TRDprint& rd;
  data::DataSet& notas;
  int linha = 0;
  bool cabecalhoImpresso = false;

  // ImprimeCabecalhoNotaServico: from line 46 on, a new page (when this invoice's header is already
  // on one) with the header, and the line back to 22.
  void ImprimeCabecalhoNotaServico() {
    if (linha < kFimDosItens)
      return;
    // The first call for an invoice prints on the page already open; turning here as well would
    // leave a blank page before it.
    if (cabecalhoImpresso && !notas.eof())
      rd.Novapagina();
    imprimeTabela(rd, cabecalho(), Registro(&notas));
    linha = kPrimeiraLinhaDosItens;
  }
};

// The page check follows each move of the cursor, so whatever prints next already has an item
// line. The 24th line, on 45, moves the cursor to 46, which turns the page and brings it back to
// 22.
void itens(Pagina& p, data::Query& q) {
  TRDprint& rd = p.rd;
  for (q.first(); !q.eof(); q.next()) {
    const Registro r(&q);
    const QString descricao = framework::TextoEmLinha(rotinas::RetiraAcentos(r.texto(QStringLiteral("DESCRICAO"))));
    rd.Imp(p.linha, 1, rotinas::AlinhaDireita(r.texto(QStringLiteral("CODIGO_PRODUTO")), 7));
    const double quantidade = r.numero(QStringLiteral("QUANTIDADE"));
    // A zero quantity leaves its column blank.
    if (quantidade != 0)
      rd.Imp(p.linha, 20, rotinas::AlinhaDireita(printing::formatNumber(quantidade, QStringLiteral("00#.###")), 7));
    rd.Imp(p.linha, 31, descricao.left(84));
    // The description takes up to four lines of 84, so text past 336 characters is not printed.
    // With 200 characters, fatia 1 prints 84 and fatia 2 the last 32; the test for fatia 3, 200 >
    // 252, ends the loop.
    for (int fatia = 1; fatia < 4 && descricao.size() > 84 * fatia; ++fatia) {
      ++p.linha;
      p.ImprimeCabecalhoNotaServico();
      rd.Imp(p.linha, 31, descricao.mid(84 * fatia, 84));
    }
    imprimeTabela(rd, valoresDoItem(), r, p.linha);
    ++p.linha;
    p.ImprimeCabecalhoNotaServico();
  }
}

// The body observation in slices of 140 (three at most), each through ImprimeTextoMultilinha.
void observacao(Pagina& p, const QString& texto) {
  for (int fatia = 0; fatia < 3 && texto.size() > 140 * fatia; ++fatia) {
    if (fatia > 0)
      ++p.linha;
    const QStringList pecas = LinhasDoTexto(texto.mid(140 * fatia, 140));
    for (int i = 0; i < pecas.size(); ++i) {
      if (i > 0)
        ++p.linha;
      p.rd.Imp(p.linha, 2, pecas.at(i));
    }
  }
}

// The electronic document of a printed invoice marked 'A', in the invoice's own transaction when the
// connection holds none, committed before its page goes to the printer.
void marcaDocumento(const QVariant& sequencial) {
  auto q = framework::novaQuery(QStringLiteral(" UPDATE zorda_nfe.nota_fiscal t\n"
                                               "    SET t.situacao = 'A' \n"
                                               "  WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal \n"
                                               "                                 FROM zorda_mat.nota_saida s  \n"
                                               "                                WHERE s.sequencial_nota_saida = :sequencial_nota_saida ) "));
  data::Connection* c = q->connection();
  // Within a transaction opened elsewhere the update just takes part; commit and rollback are left
  // to its owner.
  const bool propria = c && !c->inTransaction();
  if (propria)
    c->startTransaction();
  try {
    q->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(sequencial);
    q->execSql();
    if (propria)
      c->commit();
  } catch (...) {
    if (propria && c->inTransaction())
      c->rollback();
    throw;
  }
}

}  // namespace

void ImprimeNotaSaidaAvulsaServicoKelvascos(ui::TComponent* owner, TRDprint* impressora) {
  TRDprint& rd = *impressora;
  data::DataSet& notas = framework::DataSetDaTela(owner, QStringLiteral("Q_NotaSaida"));
  data::Query& qItens = consultaDaTela(owner, QStringLiteral("Q_Itens"));
  data::Query& qTributacao = consultaDaTela(owner, QStringLiteral("Q_Tributacao"));

  rd.TamanhoQteLinhas = 64;
  rd.TamanhoQteColunas = 165;
  rd.TamanhoQteLPP = printing::TLinha::Oito;
  rd.FonteTamanhoPadrao = printing::TSize::S20cpp;
  rd.UsaGerenciadorImpr = true;
  rd.Abrir();
  rd.Setup();  // its answer is not asked
  try {
    notas.close();
    notas.open();
    notas.first();
    while (!notas.eof()) {
      const Registro nota(&notas);
      const QVariant sequencial = nota.valor(QStringLiteral("sequencial_nota_saida"));
      Pagina p{rd, notas};
      // 55 lies past the item area, which makes the check below print the header at once.
      p.linha = 55;
      p.ImprimeCabecalhoNotaServico();
      p.cabecalhoImpresso = true;

      qItens.close();
      qItens.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(sequencial);
      qItens.open();
      p.linha = kPrimeiraLinhaDosItens;
      itens(p, qItens);
      qItens.close();

      p.linha = std::max(p.linha, kLinhaObservacao);
      const QString corpo = nota.texto(QStringLiteral("OBSERVACOES_CORPO"));
      if (!corpo.isEmpty())
        observacao(p, corpo);

      p.linha = std::max(p.linha, kLinhaTotais);
      qTributacao.close();
      qTributacao.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(sequencial);
      qTributacao.open();
      // Without a tax row the table gets a null record instead of a cursor at its end; the total
      // still prints on the same line.
      imprimeTabela(rd, iss(), Registro(qTributacao.eof() ? nullptr : &qTributacao), p.linha);
      qTributacao.close();
      rd.Imp(p.linha, 150, rotinas::AlinhaDireita(nota.pelaMascara(QStringLiteral("VALOR_TOTAL"), kValor), 10));

      if (!rd.OpcoesPreview.Preview)
        marcaDocumento(sequencial);
      rd.commitDocument();  // the invoice's pages are complete
      notas.next();
      if (!notas.eof())
        rd.Novapagina();
    }
    notas.close();
    rd.Fechar();
  } catch (...) {
    if (rd.isOpen())
      rd.abandon();
    throw;
  }
}

}  // namespace zorda::layouts::servico
