/*
 * Builds two layout descriptions and a fixture that seeds the database, shows the list and runs a
 * description against it. Invoices and titles are added after SetUp, since their rows name the
 * load, order and customer it leaves behind. What a run did is read back from the file behind the
 * port, from the captured documents and from the state column of the titles. TearDown undoes the
 * port mapping and releases the list before the base fixture goes down.
 */
#pragma once
// The trade-duplicate family on a fresh schema: load 100 of company 1 ("FRIG") shown in the
// billed-invoice list, one customer in São Paulo, the collection species 1 ("CA", duplicates) and
// 2 ("CO"), the port "PRN" mapped to a file of the test, and two members declared as data: a text-file
// member and a printer member. Every matrix document goes to the capture; the dialogs are scripted.

#include "billing/tests/billingtest.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/printerports.h"
#include "printing/layouts/duplicates/motor.h"

#include <QFile>

namespace dpl = zorda::layouts::duplicatas;

// A text-file member: a 36-line form whose fields follow one another after runs of blanks.
inline const dpl::Membro& membroArquivo() {
  // Built on the first call and kept for the whole process, so the reference handed out stays
  // valid between tests and every change to the description belongs inside the initializer.
  static const dpl::Membro m = [] {
    dpl::Membro m;
    m.exportacao = "ex_impressao_duplicata_arquivo";
    m.caminho = dpl::Caminho::ArquivoTexto;
    m.selecao = dpl::Selecao::Base;
    m.recurso = true;
    m.recursoGuardaSql = true;
    m.marca = true;
    m.arquivo = QStringLiteral("C:\\Dup.txt");
    using dpl::brancos, dpl::campo, dpl::fixo, dpl::fatia, dpl::Formato;
    m.linhas = {
        {3, {brancos(90), campo(QStringLiteral("data_emissao"), Formato::Data)}},
        {5,
         {brancos(38), campo(QStringLiteral("nota_saida"), Formato::Nota), brancos(17), campo(QStringLiteral("valor"), Formato::Valor),
          brancos(17), campo(QStringLiteral("numero_titulo")), brancos(9), campo(QStringLiteral("data_vencimento"), Formato::Data)}},
        {8, {brancos(47), campo(QStringLiteral("razao_social"))}},
        {9, {brancos(47), dpl::preencheDireita(QStringLiteral("endereco"), 20), brancos(2), campo(QStringLiteral("cep"))}},
        {10, {brancos(47), campo(QStringLiteral("descricao"), Formato::Aparado), brancos(11), campo(QStringLiteral("uf"))}},
        {11, {brancos(47), campo(QStringLiteral("descricao")), fixo(QStringLiteral(" - ")), campo(QStringLiteral("uf"))}},
        {12, {brancos(47), campo(QStringLiteral("cgc")), brancos(43), campo(QStringLiteral("inscricao_estadual"))}},
        {14, {brancos(47), fatia(1)}},
        {15, {brancos(47), fatia(2)}},
        {16, {brancos(47), fatia(3)}},
    };
    return m;
  }();
  return m;
}

// A printer member: its own statement (the titles under key 0 with the person type), positions on
// RDPrintDup, the special-conditions line, the set-up dialog after the fields, marking.
inline const dpl::Membro& membroImpressora() {
  static const dpl::Membro m = [] {
    using zorda::layouts::Celula;
    using zorda::layouts::Registro;
    using zorda::printing::TTipoFonte;
    dpl::Membro m;
    m.exportacao = "ex_impressao_duplicata_impressora";
    m.caminho = dpl::Caminho::Impressora;
    m.selecao = dpl::Selecao::Propria;
    // The inner joins give one row per title, so an invoice with two titles yields two rows and
    // one without titles yields none. Testing the key list with IN keeps a number listed twice
    // from doubling its titles.
    m.sqlProprio = QStringLiteral(
        "SELECT tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo, tr.data_vencimento, tr.valor,"
        " c.razao_social, c.cgc, c.tipo_pessoa"
        "  FROM zorda_mat.nota_saida nf, zorda_fin.relacionamento_titulo_receber rt, zorda_fin.titulo_receber tr,"
        "       zorda_fin.cliente c"
        " WHERE rt.sequencial_nota_saida = nf.sequencial_nota_saida"
        "   AND tr.sequencial_titulo_receber = rt.sequencial_titulo_receber"
        "   AND c.codigo_cliente = tr.codigo_cliente"
        "   AND nf.sequencial_nota_saida IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)"
        " ORDER BY tr.sequencial_titulo_receber");
    m.marca = true;
    m.condicoesEspeciais = true;
    m.setup = dpl::SetupDuplicata::AposCampos;
    // A cell is flagged as styled only when the style's integer value is not zero; the flag and
    // the style have to be set together.
    auto cel = [](int l, int c, const QString& campo, zorda::printing::TTiposFonte estilo = TTipoFonte::normal) {
      Celula x;
      x.linha = l;
      x.coluna = c;
      x.campo = campo;
      x.estilo = estilo;
      x.comEstilo = estilo.toInt() != 0;
      return x;
    };
    // A null column becomes an invalid QDate here and is passed on as such to the date helpers.
    auto data = [](const Registro& r, const char* campo) { return r.valor(QLatin1String(campo)).toDateTime().date(); };
    // The field name stays empty because the text comes from the calculation assigned next.
    Celula extensoData = cel(7, 56, QString());
    // The helper is captured by value: the calculation lives on in the static description, long
    // after the initializer's locals are gone.
    extensoData.calcula = [data](const Registro& r) { return dpl::DataPorExtenso(data(r, "data_emissao")); };
    Celula valor = cel(11, 41, QStringLiteral("valor"));
    // With thousands grouped and two decimals, 1234.56 fills eight of the ten positions used for
    // right alignment.
    valor.mascara = QStringLiteral(",0.00");
    valor.alinha = zorda::layouts::Alinhamento::Direita;
    valor.largura = 10;
    Celula vencimento = cel(11, 62, QString(), TTipoFonte::comp12);
    vencimento.calcula = [data](const Registro& r) {
      return dpl::VencimentoOuApresentacao(data(r, "data_vencimento"), data(r, "data_emissao"));
    };
    Celula documento = cel(20, 39, QString(), TTipoFonte::comp17);
    // The person type is handed over with the number, so the statement has to keep selecting
    // c.tipo_pessoa.
    documento.calcula = [](const Registro& r) {
      return dpl::CnpjCpfDuplicata(r.texto(QStringLiteral("cgc")), r.texto(QStringLiteral("tipo_pessoa")));
    };
    // CONDESPECIAIS and FATIA1 to FATIA3 are not columns of the statement, so their values come
    // from outside the query. In the list test the cell at 14,38 carries the 3,00% typed into the
    // input dialog.
    m.campos = {extensoData,
                cel(11, 29, QStringLiteral("numero_titulo"), TTipoFonte::comp17),
                valor,
                vencimento,
                cel(14, 38, QStringLiteral("CONDESPECIAIS"), TTipoFonte::comp17),
                cel(15, 39, QStringLiteral("razao_social")),
                documento,
                cel(22, 38, QStringLiteral("FATIA1")),
                cel(23, 38, QStringLiteral("FATIA2")),
                cel(24, 38, QStringLiteral("FATIA3"))};
    return m;
  }();
  return m;
}

class DuplicataTest : public BillingTest {
 public:
  using BillingTest::exec;
  // The base goes first because the statements, the load and the port file below rest on what it
  // prepares.
  void SetUp() override {
    BillingTest::SetUp();
    // The configured name matches the export of the text-file member; a test that wants the other
    // path updates this row before pressing the button.
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, CONTROLA_FORMULARIO, IMPRIME_DUPLICATA)"
                        " VALUES ('R', 0, 'ex_impressao_duplicata_arquivo')"));
    // Employee 1 is tied to the connected database user through USER. Employee 2 has no user name
    // and serves as the driver of load 100.
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) SELECT 1, 'Faturista', USER FROM DUAL"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (2, 'JOSE DA SILVA')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 0"));
    // The two trailing blanks belong to the stored name, so a trimmed description and an untrimmed
    // one give different output.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'SÃO PAULO  ', 'SP')"));
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Cliente Um Ltda', CGC = '12.345.678/0001-95',"
                        " INSCRICAO_ESTADUAL = '110042490114', TIPO_PESSOA = 'J', ENDERECO = 'RUA DAS FLORES', NUMERO = '100',"
                        " CEP = '01000-000', ID_CIDADE = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'DUPLICATA', 'CA')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2, 'BOLETO', 'CO')"));
    romaneio(100, 1, hoje, {QStringLiteral("CODIGO_MOTORISTA=2"), QStringLiteral("PLACA_VEICULO='ABC1234'")});
    pedido(1, 100, QStringLiteral("F"));
    // Without a WHERE this reaches the orders that exist now, so it has to follow pedido; an order
    // added later by a test does not get the species from here.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1"));
    porta = dir.filePath(QStringLiteral("prn.bin"));
    zorda::printing::PrinterPorts::setTarget(QStringLiteral("PRN"), porta);
  }
  void TearDown() override {
    // The mapping is set through a static call and would outlive the fixture, leaving the next
    // test pointed at this one's file.
    zorda::printing::PrinterPorts::setTarget(QStringLiteral("PRN"), QString());
    // Needs the application object, hence before the base is taken down.
    zorda::billing::liberaNotaFaturada(&app);
    BillingTest::TearDown();
  }

  // An invoice of load 100 (order `ped`), issued on 04/03/2024.
  void notaSaida(int seq, int numero, double valor, int emp = 1, int ped = 1) {
    // The sequence is the key that titles and selections use, while the number is what gets
    // printed: sequence 11 with number 10 appears as 000010. One bound value fills both totals.
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                        " CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO, ESPECIE, SERIE,"
                        " DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL) VALUES (:s, :n, :p, 100, :e, 'I', 'A', 1, 1,"
                        " 'NF', '1', DATE '2024-03-04', DATE '2024-03-04', :v, :v)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("p"), ped}, {QStringLiteral("e"), emp},
          {QStringLiteral("v"), valor}});
  }
  // A receivable title of an invoice, issued on 04/03/2024, of customer 1.
  void titulo(int seq, int nota, const QString& numero, const QString& vencimento, double valor,
              const QString& situacao = QStringLiteral("G"), int especie = 1) {
    // The due date is read as day/month/year, so 03/04/2024 is 3 April. State G is the starting
    // point that a successful run turns into I.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " NUMERO_TITULO, ID_ESPECIE_COBRANCA, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, SITUACAO_DUPLICATA)"
                        " VALUES (:s, 1, 1, :t, :e, DATE '2024-03-04', TO_DATE(:d, 'DD/MM/YYYY'), :v, :x)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("t"), numero}, {QStringLiteral("e"), especie},
          {QStringLiteral("d"), vencimento}, {QStringLiteral("v"), valor}, {QStringLiteral("x"), situacao}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:s, 1, :n)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), nota}});
  }
  // "key:state" of every title, by key.
  QString situacoesDuplicata() {
    // Ordering by key makes the text comparable as a whole, such as 111:I,121:G when just the
    // first title was marked.
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || SITUACAO_DUPLICATA, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.TITULO_RECEBER"));
  }

  // The list shown on load 100.
  zorda::billing::TF_Nota_Faturada* lista() {
    // The form is opened once per test; later calls reuse it and show the list again.
    if (!form)
      abre();
    F_Faturamento = form;
    situacoes(true, true, true, true);
    // An EXPECT because ASSERT macros cannot be used in a function that returns a value; a miss is
    // recorded and the list is still shown.
    EXPECT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
    zorda::billing::TF_Nota_Faturada* l = zorda::billing::F_Nota_Faturada;
    l->Show();
    return l;
  }
  // Hands the invoices over under key 0 and runs the member on the shown list.
  void imprime(const dpl::Membro& m, const QList<int>& notas) {
    // A list that is already visible is left as it is, which keeps whatever the test set on it.
    if (!zorda::billing::F_Nota_Faturada || !zorda::billing::F_Nota_Faturada->isVisible())
      lista();
    // Numbers of an earlier call would otherwise print again. Other keys are left alone, and an
    // empty list of invoices leaves key 0 empty.
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
    for (int n : notas)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, :n)"), {{QStringLiteral("n"), n}});
    // The address of the global pointer is passed, not the list itself.
    dpl::executa(m, &zorda::billing::F_Nota_Faturada);
  }
  // What reached the port (and empties it).
  QByteArray bytesDaPorta() {
    // The marker <nada> means the file could not be opened, which differs from an empty result for
    // a file that exists without content. Since the file is removed after reading, a second call
    // with no printing in between gives the marker.
    QFile f(porta);
    if (!f.open(QIODevice::ReadOnly))
      return QByteArray("<nada>");
    const QByteArray b = f.readAll();
    f.close();
    QFile::remove(porta);
    return b;
  }

  QString porta;
  // As members, the scripted dialogs and the capture exist before SetUp and last until after
  // TearDown.
  zorda::printing::ScriptedPrintDialogs dialogos;
  zorda::printing::MatrixCapture captura;
};
