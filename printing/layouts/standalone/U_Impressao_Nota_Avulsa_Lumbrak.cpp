/*
 * Prints one standalone invoice as plain text: it composes pages of 36 lines in memory, writes
 * them to Nota.txt, sends the same bytes to the PRN port and then marks the invoice as printed.
 * Arquivo does the composing, and its methods must be called in the order cabecalho, linha for
 * each row, rodape, bytes. All its output passes through escreve, whose line count keeps the page
 * length right, while daArea counts the rows of the body and turns the page. The running sum and
 * the turned flag link the carry line of one page with the brought-forward line of the next.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Lumbrak.h"

#include "framework/blocos/blocos.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/net/charset.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/printerports.h"
#include "platform/printing/printerror.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace zorda::layouts::avulsa {

namespace {

// Restricted to origin 'M' within the selection stored in ZORDA.CLAUSULA_IN under key 0. The outer
// joins keep invoices without a carrier or client type. The body observations are read a second
// time as OBSERVACAO_NOTA, the name the footer uses.
const char* sqlCabecalho() {
  return R"(SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,
       NOTA_SAIDA.CODIGO_FORNECEDOR, NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,
       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,
       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS, NOTA_SAIDA.OBSERVACOES_CORPO,
       NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,
       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO, NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,
       NOTA_SAIDA.SEQUENCIAL_LANCAMENTO, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL,
       CLIENTE.FONE FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.CGC CGC_CLIENTE,
       CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE,
       CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,
       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.UF UF_CLIENTE,
       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,
       NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       TRANSPORTADORA.PLACA_VEICULO,
       NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,
       ZORDA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       ZORDA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       ZORDA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,
       ZORDA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       ZORDA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       ZORDA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI
  FROM ZORDA_MAT.NOTA_SAIDA NOTA_SAIDA, ZORDA_FIN.CLIENTE CLIENTE, ZORDA_FIN.TIPO_CLIENTE TIPO_CLIENTE,
       ZORDA_VEN.TRANSPORTADORA TRANSPORTADORA
 WHERE NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)
   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+)
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)
   AND NOTA_SAIDA.ORIGEM = 'M')";
}

// The body's rows: items ('I'), discounts ('D'), due dates ('T').
const char* sqlLinhas() {
  // The three kinds share one set of columns with different meanings: VALOR_UNITARIO holds the
  // unit price of an item, the percentage of a discount and the amount of a due date. An item
  // without a percentage gets one from its value: 10 off 4 x 50 gives 10 * 100 / 200 = 5. A zero
  // gross becomes a null divisor, so the result is null instead of a division error. Titles equal
  // in date and value are grouped into one row.
  return R"(SELECT 'I' TIPO, NS.DESCRICAO, NS.QUANTIDADE, NS.VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS,
       DECODE(NVL(NS.DESCONTO_PERCENTUAL, 0), 0,
              ROUND(NVL(NS.DESCONTO_VALOR, 0) * 100 / DECODE(NS.QUANTIDADE * NS.VALOR_UNITARIO, 0, NULL,
                                                             NS.QUANTIDADE * NS.VALOR_UNITARIO), 2),
              NS.DESCONTO_PERCENTUAL) PERCENTUAL_DESCONTO,
       (SELECT ROUND(SUM(DECODE(NVL(X.IPI_VALOR, 0), 0, X.VALOR_TOTAL * NVL(X.IPI, 0) / 100, X.IPI_VALOR)), 2)
          FROM ZORDA_MAT.ITEM_NOTA_SERVICO X WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) VALOR_IPI
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
UNION ALL
SELECT 'D' TIPO,
       DECODE(D.TIPO_DESCONTO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO',
              'TR', 'DESCONTO PROMOCIONAL **', '') DESCRICAO,
       0 QUANTIDADE, D.PERCENTUAL VALOR_UNITARIO, D.VALOR VALOR_TOTAL, 0 INSS, 0 IRRF, 0 IPI, 0 ICMS,
       0 PERCENTUAL_DESCONTO, 0 VALOR_IPI
  FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO D
 WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
UNION ALL
SELECT 'T' TIPO, NVL(TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), 'C/APRES') DESCRICAO,
       0 QUANTIDADE, NVL(T.VALOR,0) VALOR_UNITARIO, 0 VALOR_TOTAL, 0 INSS, 0 IRRF, 0 IPI, 0 ICMS,
       0 PERCENTUAL_DESCONTO, 0 VALOR_IPI
  FROM ZORDA_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 GROUP BY T.DATA_VENCIMENTO, T.VALOR)";
}

const QString kEsc = QStringLiteral("\x1b");
const QString kEscDc2 = QStringLiteral("\x1b\x12");
// A turned page adds up to this: 16 heading lines, 12 of the row area, the carry line and 7 blank
// ones. Changing any of these parts means adjusting the others.
constexpr int kLinhasDaPagina = 36;
constexpr int kLinhasDaArea = 12;

// BrancosDireita: padded with blanks and cut to the width.
QString BrancosDireita(const QString& texto, int largura) { return texto.leftJustified(largura, u' ', true); }

// A file line put together by columns: each text starts at its column (blanks before it).
class Linha {
 public:
  // Starting text counts toward the columns, control codes included: after the two characters of
  // kEscDc2, em(8) adds only five blanks.
  explicit Linha(QString inicio = {}) : texto_(std::move(inicio)) {}
  // Columns count from 1. Text already past the column is not cut, and the new piece simply
  // follows it, so callers limit the width of each piece first. After 8 characters placed at
  // column 2 the line is 9 long, and em(11) adds one blank.
  Linha& em(int coluna, const QString& t) {
    if (texto_.size() < coluna - 1)
      texto_ += QString(coluna - 1 - texto_.size(), u' ');
    texto_ += t;
    return *this;
  }
  const QString& texto() const { return texto_; }

 private:
  QString texto_;
};

QString numero(double v, const char* mascara) { return printing::formatNumber(v, QString::fromLatin1(mascara)); }
// Exact overload for the running sum, which is formatted without passing through a double.
QString numero(const ora::Exact& v, const char* mascara) { return data::formatDecimal(v, QString::fromLatin1(mascara)); }

// The text file's pages: counted lines, the row area turning after its twelfth line.
class Arquivo {
 public:
  // The record is held by reference, so it and the query under it must outlive this object and
  // stay on the same row; each page heading reads them again.
  explicit Arquivo(const Registro& nota, double numeroNota) : nota_(nota), numero_(numeroNota) {}

  // Writes exactly 16 lines, counting the control codes, each of which takes a line of its own
  // through escreve. The row area and the footer depend on that number.
  void cabecalho() {
    escreve(kEsc + u'0');
    escreve(kEsc + u'2');
    // In ESC/P this turns double strike on, and the ESC H after the number turns it off, so only
    // the number line is emphasised.
    escreve(kEsc + u'G');
    escreve(kEscDc2 + QString(69, u' ') + PreencheEsquerda(numero(numero_, "#######0"), 8));
    escreve(kEsc + u'H');
    escreve({});
    escreve(Linha().em(61, BrancosDireita(nota_.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")), 7)).texto());
    escreve(Linha().em(61, nota_.texto(QStringLiteral("DATA_EMISSAO"))).texto());
    escreve({});
    escreve({});
    escreve(Linha()
                .em(9, BrancosDireita(nota_.texto(QStringLiteral("RAZAO_SOCIAL_CLIENTE")), 44))
                .em(57, nota_.texto(QStringLiteral("CEP_CLIENTE")))
                .texto());
    escreve(Linha()
                .em(9, BrancosDireita(nota_.texto(QStringLiteral("ENDERECO_CLIENTE")), 35))
                .em(57, BrancosDireita(nota_.texto(QStringLiteral("BAIRRO_CLIENTE")), 17))
                .texto());
    escreve(Linha()
                .em(9, BrancosDireita(nota_.texto(QStringLiteral("CIDADE_CLIENTE")), 27))
                .em(57, nota_.texto(QStringLiteral("UF_CLIENTE")))
                .texto());
    escreve(Linha()
                // By its digits alone: this form has no stand-in text for a foreign client.
                .em(9, BrancosDireita(MascaraCnpjCpf(nota_.texto(QStringLiteral("CGC_CLIENTE")),
                                                     nota_.texto(QStringLiteral("TIPO_PESSOA"))),
                                      23))
                .em(56, BrancosDireita(nota_.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")), 16))
                .texto());
    escreve({});
    escreve({});
  }

  // One row of the union, in the order read.
  void linha(const data::DataSet& q) {
    const Registro r(&q);
    // Comes before the row is handled, so the brought-forward line is the first on the new page
    // and its sum does not yet include this row.
    trazTransporte();
    const QString tipo = r.texto(QStringLiteral("TIPO"));
    if (tipo == QLatin1String("I")) {
      // Added before the line is written, because that line may be the twelfth and daArea then
      // prints the sum at once; the item has to be in it.
      soma_ += r.decimal(QStringLiteral("VALOR_TOTAL"));
      daArea(Linha()
                 .em(2, PreencheEsquerda(numero(r.numero(QStringLiteral("QUANTIDADE")), "#,###,##0"), 8))
                 .em(11, BrancosDireita(r.texto(QStringLiteral("DESCRICAO")), 38))
                 .em(50, PreencheEsquerda(numero(r.numero(QStringLiteral("VALOR_UNITARIO")), "##,###,##0.0000"), 9))
                 .em(61, PreencheEsquerda(numero(r.numero(QStringLiteral("VALOR_TOTAL")), "#,###,##0.00"), 10))
                 .texto());
    } else if (tipo == QLatin1String("D")) {
      // The percentage is put inside the description and the whole is cut to 40 characters.
      // Discounts do not enter the carried sum.
      daArea(Linha()
                 .em(3, BrancosDireita(r.texto(QStringLiteral("DESCRICAO")) + QStringLiteral(" (") +
                                           PreencheEsquerda(numero(r.numero(QStringLiteral("VALOR_UNITARIO")), "##0.00%"), 7) +
                                           QStringLiteral(" )"),
                                       40))
                 .em(59, PreencheEsquerda(numero(r.numero(QStringLiteral("VALOR_TOTAL")), "##,###,##0.00"), 12))
                 .texto());
    } else {
      // The remaining kind is the due date. The caption is printed once per invoice, not once per
      // page, and takes up a line of the row area itself.
      if (primeiroTitulo_) {
        primeiroTitulo_ = false;
        daArea(Linha().em(13, QStringLiteral("VENCIMENTO(s):")).texto());
        trazTransporte();  // the caption may have closed the page
      }
      daArea(Linha()
                 .em(14, r.texto(QStringLiteral("DESCRICAO")) + QStringLiteral("  -  ") +
                             PreencheEsquerda(numero(r.numero(QStringLiteral("VALOR_UNITARIO")), "##,###,##0.00"), 12))
                 .texto());
    }
  }

  void rodape() {
    while (linhaDaPagina_ < 30)
      escreve({});
    const QString obs = framework::TextoEmLinha(nota_.texto(QStringLiteral("OBSERVACAO_NOTA")));
    const QString total = PreencheEsquerda(numero(nota_.numero(QStringLiteral("VALOR_TOTAL")), "#,###,##0.00"), 12);
    if (!obs.isEmpty()) {
      escreve(Linha().em(2, obs.left(55)).texto());
      escreve(Linha().em(2, BrancosDireita(obs.mid(55, 55), 55)).texto());
      escreve(Linha().em(2, BrancosDireita(obs.mid(110, 55), 55)).em(58, total).texto());
    } else {
      escreve({});
      escreve({});
      escreve(Linha().em(59, total).texto());
    }
    while (linhaDaPagina_ < kLinhasDaPagina)
      escreve({});
  }

  // The whole text is encoded in one go; the escape codes are ASCII and keep their values in
  // Windows-1252.
  QByteArray bytes() const { return net::encodeText(texto_, net::Charset::Windows1252); }

 private:
  // Text must be added to the file only here, or the line count would no longer match the page.
  void escreve(const QString& linha) {
    texto_ += linha;
    texto_ += QStringLiteral("\r\n");
    ++linhaDaPagina_;
  }
  // A line of the row area; the twelfth turns the page, whatever took the place.
  void daArea(const QString& linha) {
    escreve(linha);
    // The count is raised before the comparison: the eleventh line returns here and the twelfth
    // goes on to close the page.
    if (++naArea_ < kLinhasDaArea)
      return;
    virou_ = true;
    // The sum is printed but not cleared; it stays until trazTransporte repeats it on the next
    // page.
    escreve(Linha(kEscDc2).em(8, QStringLiteral("A TRANSPORTAR")).em(61, PreencheEsquerda(numero(soma_, "##,###,##0.00"), 12)).texto());
    for (int i = 0; i < 7; ++i)
      escreve({});
    // Reset before the heading is written, so that its 16 lines are counted on the new page.
    linhaDaPagina_ = 0;
    cabecalho();
    naArea_ = 0;
  }
  // The brought-forward line once a page turned and items were summed.
  void trazTransporte() {
    // The line waits for the next row instead of being written at the turn, so a page opened by
    // the very last row starts without it.
    if (!virou_ || soma_.isZero())
      return;
    // The sum is copied and the state cleared before daArea runs, as daArea reads both. Items of
    // 100 and 50 are brought forward as 150, and the sum then starts again from zero for the items
    // that follow.
    const ora::Exact soma = soma_;
    soma_ = ora::Exact();
    virou_ = false;
    daArea(Linha().em(8, QStringLiteral("DE TRANSPORTE")).em(61, PreencheEsquerda(numero(soma, "##,###,##0.00"), 12)).texto());
  }

  const Registro& nota_;
  double numero_;
  QString texto_;
  int linhaDaPagina_ = 0, naArea_ = 0;
  ora::Exact soma_;  // the items' VALOR_TOTAL since the last carry, on their decimals
  bool virou_ = false, primeiroTitulo_ = true;
};

}  // namespace

// Neither the owner nor the printer object is used; the output goes to the file and to the port.
void ImprimeNotaAvulsaLumbrak(ui::TComponent*, printing::TRDprint*) {
  // The file goes to the current directory, and its previous contents are replaced on every run.
  const QString caminho = QDir::current().filePath(QStringLiteral("Nota.txt"));
  QFile arquivo(caminho);
  // Opened before any query runs, so a directory that cannot be written stops the job before
  // anything is sent or marked.
  if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw printing::PrintError(QStringLiteral("Não foi possível criar o arquivo ") + caminho + QStringLiteral(": ") +
                               arquivo.errorString());
  QByteArray bytes;
  // Left empty unless form control is on; it decides further down which of the two updates is run.
  std::optional<double> numeroGravado;
  // Stays null when no invoice is found, which is how the end of the function knows there is
  // nothing to mark.
  QVariant sequencial;
  {
    // The inner block ends the life of both queries before the file is written and the port is
    // used; only the bytes, the identifier and the number leave it.
    auto cab = framework::novaQuery(QString::fromUtf8(sqlCabecalho()));
    cab->open();
    // Only the first row is printed, even when the selection holds more. Without a row the bytes
    // stay empty.
    if (!cab->eof()) {
      Registro nota(cab.get());
      sequencial = cab->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
      // With form control the number printed and stored is the invoice's own as well.
      const double numeroNota = cab->fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat();
      if (framework::RetornaConfig(QStringLiteral("controla_formulario")).toDouble() != 0)
        numeroGravado = numeroNota;
      auto linhas = framework::novaQuery(QString::fromUtf8(sqlLinhas()));
      linhas->paramByName(QStringLiteral("SEQ_NOTA")).setValue(sequencial);
      linhas->open();
      // Keeps a reference to nota, so cab must not be advanced while the pages are composed.
      Arquivo a(nota, numeroNota);
      a.cabecalho();
      for (linhas->first(); !linhas->eof(); linhas->next())
        a.linha(*linhas);
      a.rodape();
      bytes = a.bytes();
    }
  }
  // A short count and the -1 of a failed write are both caught by the comparison. The flush
  // matters because QFile buffers, so a full disk may show up only there.
  if (arquivo.write(bytes) != bytes.size() || !arquivo.flush())
    throw printing::PrintError(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") +
                               arquivo.errorString());
  arquivo.close();
  // The bytes reach the port before the invoice is marked: a refused port marks nothing.
  printing::PrinterPorts::send(QStringLiteral("PRN"), bytes);
  if (sequencial.isNull())
    return;
  // With form control the series and the number are stored along with the status; otherwise only
  // the status changes.
  auto atualiza = framework::novaQuery(
      numeroGravado ? QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = 'U', NOTA_SAIDA = :2"
                                     " WHERE SEQUENCIAL_NOTA_SAIDA = :1")
                    : QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = :1"));
  // Bound by name, so it does not matter that :2 stands before :1 in the longer statement.
  atualiza->paramByName(QStringLiteral("1")).setValue(sequencial);
  // The shorter statement has no :2, so the number is bound only when it is to be stored.
  if (numeroGravado)
    atualiza->paramByName(QStringLiteral("2")).setValue(*numeroGravado);
  atualiza->execSql();
}

}  // namespace zorda::layouts::avulsa
