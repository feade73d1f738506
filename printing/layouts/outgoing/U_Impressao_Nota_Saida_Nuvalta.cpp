/*
 * Adapts the sequence returned by sequenciaRusdanne to a 96-line form by replacing its geometry,
 * its carry-over settings and its print hooks. Most hooks print straight at fixed positions from
 * e.nota() or the item row; only the header uses a cell table. The titles hook also fetches the
 * fiscal classifications and leaves them in a list shared with the footer hook, so it has to run
 * before the footer of the same invoice. The asterisk and footer functions cover the same block of
 * lines from 60 to 72 and must be kept in step.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Nuvalta.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <memory>

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");

QString valor(double v, const QString& mascara = kValor) { return printing::formatNumber(v, mascara); }
// Padding to a set width makes the column given to Imp the left edge of the field and keeps the
// right edges aligned: width 10 at column 145 ends at 154 whatever the amount.
QString pad(const Registro& r, const char* campo, int largura, const QString& mascara = kValor) {
  return PreencheEsquerda(valor(r.numero(QLatin1String(campo)), mascara), largura);
}
bool estrangeiro(const Registro& r) { return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E"); }

// The table is static and its lambdas capture nothing, so one copy serves all invoices. The time
// is printed apart because it is no column of the row.
void cabecalho(Execucao& e) {
  static const Tabela t{
      fixo(4, 110, QStringLiteral("XX")),
      campo(4, 155, "NUMERO_TEXTO"),
      campo(11, 2, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(11, 62, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).trimmed()); }),
      campo(15, 2, "NOME_CLIENTE"),
      calculo(15, 110,
              [](const Registro& r) {
                return DocumentoDoCliente(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
              }),
      campo(15, 151, "DATA_EMISSAO"),
      campo(17, 2, "ENDERECO_CLIENTE"),
      campo(17, 90, "BAIRRO_CLIENTE"),
      campo(17, 130, "CEP_CLIENTE"),
      campo(17, 151, "DATA_SAIDA"),
      campo(20, 2, "CIDADE_CLIENTE"),
      campo(20, 75, "FONE_CLIENTE"),
      campo(20, 103, "UF_CLIENTE"),
      calculo(20, 115,
              [](const Registro& r) {
                // A foreign client gets the fixed word even when the registration column holds
                // something.
                return estrangeiro(r) ? QStringLiteral("ISENTO") : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
              }),
  };
  imprimeTabela(e.rd, t, e.nota());
  // Server time at the moment the header is printed, not a time stored with the invoice.
  e.rd.Imp(20, 152, framework::RetornaDataServidor().toString(QStringLiteral("HH:mm:ss")));
}

// The titles from line 25, two a line.
void titulos(Execucao& e) {
  // Q_Fatura is neither opened nor filtered here: it must already hold this invoice's titles.
  // Starting with first() lets it be walked again from the top.
  data::Query& q = e.f.Q_Fatura;
  int i = 0;
  for (q.first(); !q.eof(); q.next(), ++i) {
    const int linha = 25 + i / 2;
    const bool segundo = i % 2 == 1;
    e.rd.Imp(linha, segundo ? 149 : 90, q.fieldByName(QStringLiteral("data_vencimento")).asString());
    e.rd.Imp(linha, segundo ? 120 : 52, rotinas::AlinhaDireita(valor(q.fieldByName(QStringLiteral("valor")).asFloat()), 10));
  }
}

// Prints on e.linha without moving it or the sheet's count, so each row type takes one line here.
void item(Execucao& e, const Registro& r, TipoLinha tipo) {
  const int l = e.linha;
  switch (tipo) {
    case TipoLinha::Produto:
      e.rd.Imp(l, 1, pad(r, "CODIGO_PRODUTO", 5, QStringLiteral("#####")));
      e.rd.Imp(l, 11, r.texto(QStringLiteral("DESCRICAO")).left(27));
      e.rd.Imp(l, 69, pad(r, "PESO_LIQUIDO", 12, QStringLiteral("##,###.000")));
      e.rd.Imp(l, 87, r.texto(QStringLiteral("CODIGO_CLASSIFICACAO")).left(4));
      e.rd.Imp(l, 93, r.texto(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
      e.rd.Imp(l, 100, r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
      e.rd.Imp(l, 103, pad(r, "QUANTIDADE", 12, QStringLiteral("##,###.000")));
      e.rd.Imp(l, 122, pad(r, "VALOR_UNITARIO", 9));
      e.rd.Imp(l, 145, pad(r, "TOTAL_ITEM", 10));
      // An invoice under e.suframa leaves the rate column blank instead of printing a rate.
      if (!e.suframa)
        e.rd.Imp(l, 160, pad(r, "ALIQUOTA_ICMS", 2, QStringLiteral("#0")));
      break;
    case TipoLinha::Texto:
      e.rd.ImpF(l, 2, framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACAO_CORPO"))), TTipoFonte::comp20);
      if (r.numero(QStringLiteral("DESCONTO_SUFRAMA")) != 0)
        e.rd.Imp(l, 65, pad(r, "DESCONTO_SUFRAMA", 10));
      break;
    case TipoLinha::Descricao: {
      // TIPO 3 marks the seal row, which starts in the description column; other description rows
      // start at the left edge.
      const bool lacre = r.numero(QStringLiteral("TIPO")) == 3;
      // The loading order belongs to the invoice, not to the item row. With a lowest order of 1,
      // the invoice of order 1 prints the seal and that of order 2 does not.
      const Registro n = e.nota();
      if (lacre && n.numero(QStringLiteral("ORDEM_CARREGAMENTO")) != n.numero(QStringLiteral("MENOR_ORDEM_CARREGAMENTO")))
        break;  // the seal only on the load's first invoice; the line stays empty
      e.rd.Imp(l, lacre ? 11 : 2, r.texto(QStringLiteral("DESCRICAO")).left(40));
      // Only positive totals are printed, whereas the Suframa discount above is printed for any
      // value other than zero.
      if (r.numero(QStringLiteral("TOTAL_ITEM")) > 0)
        e.rd.Imp(l, 65, pad(r, "TOTAL_ITEM", 10));
      break;
    }
  }
}

// Reached in two ways: through the transport's peDaFolha hook and at the end of rodape.
void canhoto(Execucao& e) {
  const Registro n = e.nota();
  e.rd.Imp(90, 80, n.texto(QStringLiteral("NOME_FANTAZIA")));
  e.rd.Imp(90, 132, n.texto(QStringLiteral("PLACA_VEICULO")));
  e.rd.Imp(90, 151, e.numeroTexto());
}

void asteriscos(Execucao& e) {
  auto a = [](int n) { return rotinas::ReplicaCaractere(u'*', n); };
  for (int linha : {60, 63})
    for (int coluna : {3, 40, 77, 115, 145})
      e.rd.Imp(linha, coluna, a(10));
  const struct { int linha, coluna, n; } marcas[] = {{67, 3, 20}, {67, 89, 2}, {67, 105, 10}, {67, 124, 2},
                                              {67, 135, 10}, {69, 3, 20}, {69, 75, 20}, {69, 124, 2}, {69, 135, 10},
                                              {72, 3, 2}};
  for (const auto& m : marcas)
    e.rd.Imp(m.linha, m.coluna, a(m.n));
  for (int coluna : {30, 45, 75, 105, 150})
    e.rd.Imp(72, coluna, a(10));
}

// Two digits for both numbers: sheet 1 of 3 gives "01 / 03".
QString marca(int folha, int folhas) {
  return printing::formatNumber(folha, QStringLiteral("00")) + QStringLiteral(" / ") + printing::formatNumber(folhas, QStringLiteral("00"));
}

void rodape(Execucao& e, const QStringList& classificacoes) {
  TF_Nota_Faturada& f = e.f;
  const Registro n = e.nota();
  e.rd.Imp(60, 3, pad(n, "BASE_ICMS", 10));
  e.rd.Imp(60, 40, pad(n, "IMPOSTO_ICMS", 10));
  e.rd.Imp(60, 145, pad(n, "TOTAL_PRODUTOS", 10));
  // Zero replaces the freight only when both tests hold. If the parameter is 0 but tipo_frete is
  // 1, the invoice's own freight is printed.
  const bool semFrete = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                        f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  e.rd.Imp(63, 3, semFrete ? PreencheEsquerda(QStringLiteral("0,00"), 10) : pad(n, "FRETE", 10));
  e.rd.Imp(63, 40, pad(n, "DESPESAS_ACESSORIAS", 10));
  e.rd.Imp(63, 110, pad(n, "VALOR_TOTAL_IPI", 10));
  e.rd.Imp(63, 145, pad(n, "VALOR_TOTAL", 10));
  e.rd.Imp(67, 2, n.texto(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")));
  e.rd.Imp(67, 89, n.texto(QStringLiteral("TIPO_FRETE")));
  e.rd.Imp(67, 105, n.texto(QStringLiteral("PLACA_VEICULO")));
  e.rd.Imp(67, 135, documentoTransportadora(n));
  e.rd.Imp(69, 2, n.texto(QStringLiteral("ENDERECO_TRANSPORTADORA")));
  e.rd.Imp(69, 75, n.texto(QStringLiteral("CIDADE_TRANSPORTADORA")));
  e.rd.Imp(69, 124, n.texto(QStringLiteral("UF_TRANSPORTADORA")));
  const QString ie = n.texto(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP"));
  // A registration stored as "0" is treated as absent.
  if (!ie.isEmpty() && ie != QLatin1String("0"))
    e.rd.Imp(69, 135, ie);
  e.rd.Imp(72, 6, n.texto(QStringLiteral("QUANTIDADE_VOLUMES")));
  e.rd.Imp(72, 30, n.texto(QStringLiteral("ESPECIE_VOLUMES")));
  e.rd.Imp(72, 50, n.texto(QStringLiteral("MARCA")));
  // The gross weight goes only on a foreign client's invoice; the net weight is printed for
  // everyone.
  if (estrangeiro(n))
    e.rd.Imp(72, 90, pad(n, "PESO_BRUTO", 10, QStringLiteral("###.00")));
  e.rd.Imp(72, 150, pad(n, "PESO_LIQUIDO", 10, QStringLiteral("###.00")));
  // The footer belongs to the last sheet, so the total serves as its own number, "03 / 03" for
  // three. A single sheet carries no mark.
  if (e.folhas > 1)
    e.rd.Imp(89, 153, marca(e.folhas, e.folhas));
  const int primeira = e.folhas > 1 ? 78 : 77;
  for (int i = 0; i < classificacoes.size() && i < 8; ++i)
    e.rd.Imp(primeira + i, 2, classificacoes.at(i));
  canhoto(e);
}

}  // namespace

// Whatever is not assigned below keeps the value that sequenciaRusdanne gave it, so a change there
// also reaches this form.
Membro membroNuvalta() {
  Membro m = sequenciaRusdanne();
  m.exportacao = "ex_impressao_nota_saida_nuvalta";
  m.geometria = {96, 175, printing::TLinha::Oito, printing::TSize::S20cpp, true}, m.itens = FonteItens::Geral;
  m.linhaAntesDosItens = 31;
  Transporte& t = m.transporte;
  t.capacidade = 20;
  t.asteriscos = [](Execucao& e) {
    asteriscos(e);
    e.rd.Imp(89, 153, marca(e.folha, e.folhas));
  };
  t.peDaFolha = canhoto;
  // The titles hook writes this list and the footer hook reads it, both through the same pointer.
  // It lives as long as the member, across invoices and runs, and copies of the member share it.
  auto classificacoes = std::make_shared<QStringList>();
  m.cabecalho = cabecalho;
  // Assigning replaces the whole list, so the classifications of the previous invoice do not
  // remain for this one.
  m.titulos = [classificacoes](Execucao& e) {
    *classificacoes = e.classificacoesFiscais(QStringLiteral("/*PRG#6197*/"));
    titulos(e);
  };
  m.item = item, m.rodape = [classificacoes](Execucao& e) { rodape(e, *classificacoes); };
  return m;
}

void ImprimeNotaSaidaNuvalta(FormaLista* F_Nota_Faturada) {
  // One member for the life of the program, which is also how long the shared classification list
  // lives.
  static const Membro m = membroNuvalta();
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
