// The NFS-e tab against the stub middleware: the RPS text of both layouts, the batch send with the
// manual key dialog, the resolve in two attempts, the discard and the e-mail resend.
#include "edoc/tests/edoctest.h"
#include "edoc/U_eDocSetaChaveNFSe.h"

#include "framework/EntradaBiblioteca.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/data/connectionregistry.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printdialogs.h"
#include "platform/printing/report.h"
#include "platform/ui/scripted.h"

#include <QFile>

#include <QTemporaryDir>

namespace {
QString u(const char* s) { return QString::fromUtf8(s); }
const QString kChave = QStringLiteral("77");  // the entry's ZORDA.CLAUSULA_IN key
}  // namespace

class EdocNFSeTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CODIGO_IBGE_CIDADE = '3550308', INSCRICAO_MUNICIPAL = '1234567' WHERE CODIGO_EMPRESA = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, INSCRICAO_MUNICIPAL) VALUES (700, 7000, 'Tomador Servicos Ltda', '98765')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (50, 'Servicos')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, ENDERECO, ENDERECO_COBRANCA) VALUES (800, 'Tomador Servicos Ltda', 700, 'Rua das Flores, 100', 'Av. Cobranca, 50')"));
  }
  // An NFS-e of company emp listed under the entry's key.
  void nfse(int id, int numero, const QString& situacao, int emp = 1, const QString& serie = QStringLiteral("1")) {
    exec(QStringLiteral(
             "INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, NUMERO_DOCUMENTO, SERIE,"
             " ESPECIE, ORIGEM, VALOR_TOTAL, ID_ENTIDADE_DEST, NOME_DEST, DATA_EMISSAO, DEST_CNPJ, DEST_LOGRADOURO, DEST_NUMERO,"
             " DEST_BAIRRO, DEST_CEP, DEST_COD_MUNICIPIO, DEST_MUNICIPIO, DEST_UF, DEST_COD_PAIS, DEST_FONE, DEST_IE, TIPO_DEST,"
             " USUARIO) VALUES (:i, :e, :s, 1, :n, :serie, 'NFSE', 'F', 500, 700, 'Tomador Servicos Ltda', DATE '2026-12-18',"
             " '22333444000181', 'Rua das Flores', '100', 'Centro', '16010000', '3502804', :mun, 'SP', '1058', '1836420000',"
             " '123456789', 'J', 'FATURISTA')"),
         {{QStringLiteral("i"), id}, {QStringLiteral("e"), emp}, {QStringLiteral("s"), situacao}, {QStringLiteral("n"), numero},
          {QStringLiteral("serie"), serie}, {QStringLiteral("mun"), u("Araçatuba")}});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ORIGEM, ID_NOTA_FISCAL,"
                        " SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_ATIVIDADE_SERVICO, OBSERVACOES_CORPO)"
                        " VALUES (:i, :n, :e, 'A', :i, 50, '1401', 'Servico de abate')"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), numero}, {QStringLiteral("e"), emp}});
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (77, :i)"), {{QStringLiteral("i"), id}});
  }
  void item(int seq, int nota, double qtd, const QString& descricao, double unitario, double iss, double basePis = 0,
            double pis = 0, double baseCofins = 0, double cofins = 0, double csll = 0, double ir = 0, double inss = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO,"
                        " QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, ALIQUOTA_ISSQN, BASE_CALCULO_PIS, ALIQUOTA_PIS,"
                        " BASE_CALCULO_COFINS, ALIQUOTA_COFINS, ALIQUOTA_CSLL, ALIQUOTA_IR, ALIQUOTA_INSS, CODIGO_NATUREZA_OPERACAO)"
                        " VALUES (:s, :n, :d, :q, :u, :t, :iss, :bp, :p, :bc, :c, :csll, :ir, :inss, 5933)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), nota}, {QStringLiteral("d"), descricao}, {QStringLiteral("q"), qtd},
          {QStringLiteral("u"), unitario}, {QStringLiteral("t"), qtd * unitario}, {QStringLiteral("iss"), iss},
          {QStringLiteral("bp"), basePis}, {QStringLiteral("p"), pis}, {QStringLiteral("bc"), baseCofins},
          {QStringLiteral("c"), cofins}, {QStringLiteral("csll"), csll}, {QStringLiteral("ir"), ir}, {QStringLiteral("inss"), inss}});
  }
  void titulo(int seq, int nota, const QString& numero, double valor, const QString& vencimento) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, CODIGO_CLIENTE,"
                        " NUMERO_TITULO, VALOR, DATA_VENCIMENTO) VALUES (:s, :n, 800, :num, :v, TO_DATE(:d, 'YYYY-MM-DD'))"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), nota}, {QStringLiteral("num"), numero}, {QStringLiteral("v"), valor},
          {QStringLiteral("d"), vencimento}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:s, :s, :n)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), nota}});
  }
  void email(int id, int entidade, const QString& endereco) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (:i, :e, 'FA', :m)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("e"), entidade}, {QStringLiteral("m"), endereco}});
  }
  // A company in Birigui (company 3) with its middleware parameters.
  void birigui() {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, CIDADE, CODIGO_IBGE_CIDADE,"
                        " INSCRICAO_MUNICIPAL, EMAIL_FINANCEIRO) VALUES (3, 'Frigorifico Birigui', '33.444.555/0001-81', 'SP',"
                        " 'Birigui', '3506508', '7654321', 'financeiro@frigobirigui.com.br')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE) VALUES (3, 1, 1)"));
    parametrosNFe(3);
  }
  QString valor(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->isEmpty() ? QString() : q->field(0).asString();
  }
  QString situacao(int id) { return valor(QStringLiteral("SELECT SITUACAO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id)); }
  QList<zorda::net::testing::RecordedRequest> pedidos(const char* caminho) {
    QList<zorda::net::testing::RecordedRequest> l;
    for (const auto& r : stub.requisicoes())
      if (r.path == QLatin1String("/ManagerAPIWeb/") + QLatin1String(caminho))
        l << r;
    return l;
  }
  QString filtro(const zorda::net::testing::RecordedRequest& r) { return r.queryValue(QStringLiteral("Filtro")); }
  QString campo(const zorda::net::testing::RecordedRequest& r, const QString& nome) {
    for (const auto& [n, v] : StubManagerEdoc::camposForm(r))
      if (n == nome)
        return v;
    return QStringLiteral("<ausente>");
  }
  QStringList log() const { return form->RichProgresso->Lines(); }
  // The text of one note as the send builds it.
  QStringList texto(int id) {
    TNFe n;
    n.id_nota = id;
    form->gerarNFSe(n);
    return n.NFe;
  }
  void marca(const QList<int>& ids) {
    form->b_DesmarcarTodosClick(form->b_DesmarcarTodos);
    for (int id : ids) {
      ASSERT_TRUE(form->Q_NFSe.locate(QStringLiteral("ID_NOTA_FISCAL"), id));
      form->Q_NFSe.edit();
      form->Q_NFSe.fieldByName(QStringLiteral("SEL")).setValue(1);
      form->Q_NFSe.post();
    }
  }
  // Runs f on the manager opened as an outside caller does, on the key 77.
  template <typename F>
  void naTela(F&& f) {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_eDoc"), [&](TForm&) { f(script); });
    abre()->gerenciarNFSe(77);
    EXPECT_EQ(script.verify(), QString());
  }
  // The key dialog of one answer line: the RPS it shows is recorded, then it is cancelled.
  void esperaChave(ScriptedMessages& script, QStringList& mostrados) {
    script.expectModal(QStringLiteral("TF_eDocSetaChaveNFSe"), [&mostrados](TForm& f) {
      auto& d = static_cast<TF_eDocSetaChaveNFSe&>(f);
      mostrados << d.edNFSe->Text();
      EXPECT_FALSE(d.edNFSe->isEnabled());
      d.B_Cancela->Click();
    });
  }
  // The standard note 101 (number 15): two services, one title, two e-mail addresses.
  void notaPadrao() {
    nfse(101, 15, QStringLiteral("D"));
    item(1, 101, 2, QStringLiteral("Abate de bovinos"), 150, 5, 300, 0.65, 300, 3, 1, 1.5, 11);
    item(2, 101, 1, QStringLiteral("Desossa"), 200, 2, 200, 0.65, 200, 3, 1, 1.5, 11);
    titulo(9001, 101, QStringLiteral("15-1"), 500, QStringLiteral("2027-01-17"));
    email(1, 700, QStringLiteral("financeiro@tomador.com.br"));
    email(2, 700, QStringLiteral("contas@tomador.com.br"));
  }
  QString extenso(double v) {
    return valor(QStringLiteral("SELECT TRIM(ZORDA.EXTENSO(%1)) FROM DUAL").arg(v, 0, 'f', 2)).trimmed();
  }
};

TEST_F(EdocNFSeTest, StandardLayoutText) {
  notaPadrao();
  abre();
  const QStringList esperado{
      QStringLiteral("INCLUIRRPS"),
      QStringLiteral("NUMERORPS=15"),
      QStringLiteral("SERIERPS=1"),
      QStringLiteral("DATAEMISSAO=2026-12-18"),
      QStringLiteral("TIPOTRIBUTACAO=6"),
      QStringLiteral("CODIGOCIDADEPRESTACAO=3550308"),
      QStringLiteral("RAZAOSOCIALTOMADOR=Tomador Servicos Ltda"),
      QStringLiteral("ENDERECOTOMADOR=Rua das Flores"),
      QStringLiteral("NUMEROTOMADOR=100"),
      u("DESCRICAOCIDADETOMADOR=Araçatuba"),
      QStringLiteral("CODIGOCIDADETOMADOR=3502804"),
      QStringLiteral("UFTOMADOR=SP"),
      QStringLiteral("PAISTOMADOR=1058"),
      QStringLiteral("TELEFONETOMADOR=1836420000"),
      QStringLiteral("CEPTOMADOR=16010000"),
      QStringLiteral("BAIRROTOMADOR=Centro"),
      QStringLiteral("CPFCNPJTOMADOR=22333444000181"),
      QStringLiteral("INSCRICAOESTADUALTOMADOR=123456789"),
      QStringLiteral("INSCRICAOMUNICIPALPRESTADOR=555555"),
      QStringLiteral("RAZAOSOCIALPRESTADOR=Empresa 1"),
      QStringLiteral("CODIGOTRIBUTACAOMUNICIPIO=1401"),
      QStringLiteral("INSCRICAOMUNICIPALTOMADOR=98765"),
      // 300 x 0.65% + 200 x 0.65%; COFINS 3%; CSLL 1%, IR 1.5% and INSS 11% of each line's value.
      QStringLiteral("VALORPIS=3.25"),
      QStringLiteral("VALORCOFINS=15.00"),
      QStringLiteral("VALORCSLL=5.00"),
      QStringLiteral("VALORIR=7.50"),
      QStringLiteral("VALORINSS=55.00"),
      QStringLiteral("QUANTIDADESERVICOS=3.000"),
      QStringLiteral("DISCRIMINACAOSERVICO=Desossa"),
      QStringLiteral("VALORUNITARIOSERVICO=200.00"),
      QStringLiteral("ALIQUOTAISS=5.00"),
      QStringLiteral("ISSRETIDO=2"),
      QStringLiteral("IDINTEGRACAO=101"),
      QStringLiteral("DADOSIMPRESSAO=NumeroFatura=15-1|ValorTotalLiquido=500.00|DataVencimentoFatura=17/01/2027|"
                     "PrestacaoServ=xxxxx|ValorExtenso=") +
          extenso(500) + QStringLiteral("|EndCobranca=Av. Cobranca, 50|Observacao=Servico de abate"),
      QStringLiteral("EmailDestinatario=financeiro@tomador.com.br;contas@tomador.com.br"),
      QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 15"),
      u("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "),
      QStringLiteral("SALVARRPS")};
  EXPECT_EQ(texto(101).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
  EXPECT_FALSE(extenso(500).isEmpty());
  // The text is kept on the note.
  EXPECT_EQ(valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 101")),
            esperado.join(QStringLiteral("\r\n")));
}

TEST_F(EdocNFSeTest, BiriguiLayoutTextWithThreeTitlesAndTwoServices) {
  birigui();
  nfse(301, 40, QStringLiteral("D"), 3, QStringLiteral("U"));
  item(11, 301, 1, QStringLiteral("Abate"), 120.5, 3, 120.5, 0.65);
  item(12, 301, 2, QStringLiteral("Frete interno"), 90, 2);
  titulo(9101, 301, QStringLiteral("40-1"), 100, QStringLiteral("2027-01-10"));
  titulo(9102, 301, QStringLiteral("40-2"), 100, QStringLiteral("2027-02-10"));
  titulo(9103, 301, QStringLiteral("40-3"), 100.5, QStringLiteral("2027-03-10"));
  email(1, 700, QStringLiteral("financeiro@tomador.com.br"));
  abre();
  const QString dados = QStringLiteral("NumeroFatura=40-3|ValorTotalLiquido=300.50|DataVencimentoFatura=Parcelado|"
                                       "PrestacaoServ=xxxxx|ValorExtenso=") +
                        extenso(300.5) + QStringLiteral("|EndCobranca=Av. Cobranca, 50");
  const QStringList esperado{
      QStringLiteral("INCLUIRRPS"), QStringLiteral("NUMERORT=40"), QStringLiteral("CODIGOSERIERT=U"),
      QStringLiteral("DATAEMISSAORT=2026-12-18"), QStringLiteral("NUMERONFD=0"), QStringLiteral("CODSERIEDOCUMENTO=U"),
      QStringLiteral("CODNATUREZAOPERACAO=5933"), QStringLiteral("CODIGOCIDADE=3506508"),
      // Production (environment 1): the company's own municipal registration.
      QStringLiteral("INSCRICAOMUNICIPALEMISSOR=7654321"), QStringLiteral("DATAEMISSAO=2026-12-18"),
      QStringLiteral("RAZAOTOMADOR=Tomador Servicos Ltda"), QStringLiteral("NOMEFANTASIATOMADOR=Tomador Servicos Ltda"),
      QStringLiteral("ENDERECOTOMADOR=Rua das Flores"), QStringLiteral("NUMEROENDERECOTOMADOR=100"),
      u("CIDADETOMADOR=Araçatuba"), QStringLiteral("ESTADOTOMADOR=SP"), QStringLiteral("PAISTOMADOR=1058"),
      QStringLiteral("FONETOMADOR=1836420000"), QStringLiteral("FAXTOMADOR=1836420000"), QStringLiteral("CEPTOMADOR=16010000"),
      QStringLiteral("BAIRROTOMADOR=Centro"), QStringLiteral("EMAILTOMADOR=financeiro@frigobirigui.com.br"),
      QStringLiteral("TPPESSOA=J"), QStringLiteral("CPFCNPJTOMADOR=22333444000181"),
      QStringLiteral("INSCRICAOESTADUALTOMADOR=123456789"), QStringLiteral("INSCRICAOMUNICIPALTOMADOR=98765"),
      QStringLiteral("OBSERVACAO=Servico de abate"), QStringLiteral("RAZAOTRANSPORTADORA="),
      QStringLiteral("CPFCNPJTRANSPORTADORA="), QStringLiteral("ENDERECOTRANSPORTADORA="),
      // 120.50 x 0.65% = 0.78325, rounded to the cent.
      QStringLiteral("PIS=0.78"), QStringLiteral("COFINS=0.00"), QStringLiteral("CSLL=0.00"), QStringLiteral("IRRF=0.00"),
      QStringLiteral("INSS=0.00"), QStringLiteral("DESCDEDUCOESCONSTRUCAO="), QStringLiteral("TOTALDEDUCOESCONSTRUCAO=0"),
      QStringLiteral("TRIBUTADONOMUNICIPIO=True"), QStringLiteral("DADOSIMPRESSAO=") + dados,
      QStringLiteral("IDINTEGRACAO=301"), QStringLiteral("SALVARRPS"),
      QStringLiteral("INCLUIRFATURA"), QStringLiteral("NumFatura=40-1"), QStringLiteral("VencimentoFatura=10/01/2027"),
      QStringLiteral("ValorFatura=100"), QStringLiteral("SALVARFATURA"),
      QStringLiteral("INCLUIRFATURA"), QStringLiteral("NumFatura=40-2"), QStringLiteral("VencimentoFatura=10/02/2027"),
      QStringLiteral("ValorFatura=100"), QStringLiteral("SALVARFATURA"),
      QStringLiteral("INCLUIRFATURA"), QStringLiteral("NumFatura=40-3"), QStringLiteral("VencimentoFatura=10/03/2027"),
      QStringLiteral("ValorFatura=100,5"), QStringLiteral("SALVARFATURA"),
      QStringLiteral("INCLUIRSERVICO"), QStringLiteral("QUANTIDADE=1.000"), QStringLiteral("DESCRICAO=Abate"),
      QStringLiteral("CODATIVIDADE=1401"), QStringLiteral("VALORUNITARIO=120.50"), QStringLiteral("ALIQUOTA=3.00"),
      QStringLiteral("IMPOSTORETIDO=False"), QStringLiteral("SALVARSERVICO"),
      QStringLiteral("INCLUIRSERVICO"), QStringLiteral("QUANTIDADE=2.000"), QStringLiteral("DESCRICAO=Frete interno"),
      QStringLiteral("CODATIVIDADE=1401"), QStringLiteral("VALORUNITARIO=90.00"), QStringLiteral("ALIQUOTA=2.00"),
      QStringLiteral("IMPOSTORETIDO=False"), QStringLiteral("SALVARSERVICO"),
      QStringLiteral("EmailDestinatario=financeiro@tomador.com.br"),
      QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 40"),
      u("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ")};
  EXPECT_EQ(texto(301).join(u'\n').toStdString(), esperado.join(u'\n').toStdString());
}

TEST_F(EdocNFSeTest, OneTitleHasNoInvoiceGroupAndEmptyPrintDataIsABlankOrNothing) {
  birigui();
  nfse(301, 40, QStringLiteral("D"), 3, QStringLiteral("U"));
  item(11, 301, 1, QStringLiteral("Abate"), 120.5, 3);
  titulo(9101, 301, QStringLiteral("40-1"), 120.5, QStringLiteral("2027-01-10"));
  nfse(302, 41, QStringLiteral("D"), 3, QStringLiteral("U"));
  item(12, 302, 1, QStringLiteral("Abate"), 120.5, 3);
  nfse(101, 15, QStringLiteral("D"));
  item(1, 101, 1, QStringLiteral("Desossa"), 200, 2);
  abre();
  const QStringList um = texto(301);
  EXPECT_FALSE(um.contains(QStringLiteral("INCLUIRFATURA")));
  EXPECT_TRUE(um.contains(QStringLiteral("INCLUIRSERVICO")));
  // Without titles: the Birigui RPS carries no print data, the standard one a blank before the remarks.
  EXPECT_TRUE(texto(302).filter(QStringLiteral("DADOSIMPRESSAO")).isEmpty());
  EXPECT_EQ(texto(101).filter(QStringLiteral("DADOSIMPRESSAO")), QStringList{QStringLiteral("DADOSIMPRESSAO=|Observacao=Servico de abate")});
}

TEST_F(EdocNFSeTest, TheEntryListsTheKeyAndLeavesTheModeBoxOnNormal) {
  notaPadrao();
  nfse(102, 16, QStringLiteral("A"));
  naTela([&](ScriptedMessages&) {
    EXPECT_TRUE(form->TabSheetNFSe->TabVisible());
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheetNFSe);
    for (TTabSheet* t : {form->TabSheetNFe, form->TabSheetRomaneio, form->TabSheetMDFe, form->TabSheetCTe})
      EXPECT_FALSE(t->TabVisible());
    EXPECT_FALSE(form->btnComprovante->isVisible());
    EXPECT_TRUE(form->Panel1->isVisible());
    ASSERT_EQ(form->cxGridNFSeDBTb->rowCount(), 2);
    EXPECT_EQ(form->cxGridNFSeDBTb->rowValue(0, QStringLiteral("SEL")).toInt(), 1);
    EXPECT_EQ(form->cxGridNFSeDBTb->rowValue(1, QStringLiteral("SEL")).toInt(), 0);
    EXPECT_EQ(form->cxGridNFSeDBTb->rowValue(0, QStringLiteral("CODIGO_ENTIDADE_DEST")).toInt(), 7000);
  });
  EXPECT_EQ(form->comboModo->Items(), QStringList{QStringLiteral("Normal")});

  ScriptedMessages vazio;
  vazio.expectMessage(TMsgDlgType::mtWarning, u("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
  form->Free();
  form = nullptr;
  abre()->gerenciarNFSe(78);
  EXPECT_EQ(vazio.verify(), QString());
}

class EdocNFSeEnvioTest : public EdocNFSeTest, public ::testing::WithParamInterface<int> {};

// One batch of note 101 per case: what the middleware answers, and what the note and the stub end with.
TEST_P(EdocNFSeEnvioTest, SendTable) {
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    int chaves;           // key dialogs shown
    QString situacao;     // the note afterwards
    QString protocolo;    // its NUMERO_PROTOCOLO
    QString filtroRps;    // the consult by RPS, when one is made
    int descartes;
  };
  const std::vector<Caso> casos{
      {"autorizada", [] {}, 1, QStringLiteral("A"), QStringLiteral("NFS9001"), QString(), 0},
      {"ja existe",
       [this] {
         StubManagerEdoc::NFSe n;
         n.handle = QStringLiteral("5001");
         n.cnpj = QStringLiteral("11222333000181");
         n.idintegracao = QStringLiteral("101");
         n.nrps = QStringLiteral("15");
         n.serie = QStringLiteral("1");
         n.situacao = QStringLiteral("AUTORIZADA");
         n.nprotocolo = QStringLiteral("NFS5001");
         n.dtAutorizacao = QStringLiteral("17/12/2026 09:00:00");
         stub.nfses << n;
       },
       0, QStringLiteral("A"), QStringLiteral("NFS5001"), QStringLiteral("cnpj=11222333000181 and nrps=15 and serie=1"), 0},
      {"registrada",
       [this] { stub.desfechoNFSe[QStringLiteral("101")] = {QStringLiteral("REGISTRADA"), QString()}; }, 1,
       QStringLiteral("D"), QString(), QString(), 1},
      {"rejeitada",
       [this] {
         stub.desfechoNFSe[QStringLiteral("101")] = {QStringLiteral("REJEITADA"), QStringLiteral("Inscricao municipal invalida")};
       },
       1, QStringLiteral("D"), QString(), QString(), 1},
  };
  {
    const Caso& c = casos.at(size_t(GetParam()));
    SCOPED_TRACE(c.nome);
    notaPadrao();
    c.prepara();
    QStringList mostrados;
    naTela([&](ScriptedMessages& script) {
      for (int i = 0; i < c.chaves; ++i)
        esperaChave(script, mostrados);
      stub.limparRequisicoes();
      form->btnEnvia->Click();
      ASSERT_EQ(pedidos("nfse/envia").size(), 1);
      const QString arquivo = campo(pedidos("nfse/envia").first(), QStringLiteral("arquivo"));
      EXPECT_TRUE(arquivo.startsWith(QStringLiteral("formato=tx2\r\npadrao=TecnoNFSe\r\nnomecidade=Cidade\r\nINCLUIRRPS\r\n")))
          << arquivo.left(80).toStdString();
      EXPECT_EQ(pedidos("nfse/resolve").size(), c.chaves);
      if (c.chaves) {
        EXPECT_EQ(campo(pedidos("nfse/resolve").first(), QStringLiteral("NomeCidade")), QStringLiteral("BiriguiSP"));
        EXPECT_EQ(campo(pedidos("nfse/resolve").first(), QStringLiteral("Handle")), QStringLiteral("9001"));
      }
      QStringList filtros;
      for (const auto& r : pedidos("nfse/consulta"))
        filtros << filtro(r);
      if (!c.filtroRps.isEmpty())
        EXPECT_TRUE(filtros.contains(c.filtroRps)) << filtros.join(u'|').toStdString();
      EXPECT_EQ(pedidos("nfse/descarta").size(), c.descartes);
      if (c.descartes)
        EXPECT_EQ(campo(pedidos("nfse/descarta").first(), QStringLiteral("NomeCidade")), QStringLiteral("Birigui"));
    });
    EXPECT_EQ(mostrados, QStringList(c.chaves, QStringLiteral("15")));
    EXPECT_EQ(situacao(101), c.situacao);
    if (!c.protocolo.isEmpty())
      EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO_PROTOCOLO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 101")), c.protocolo);
    if (c.descartes)
      EXPECT_TRUE(stub.nfses.isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, EdocNFSeEnvioTest, ::testing::Range(0, 4));

TEST_F(EdocNFSeTest, AnAnswerWithoutHandleEndsTheReading) {
  notaPadrao();
  stub.responderCom(QStringLiteral("/ManagerAPIWeb/nfse/envia"), QStringLiteral("Lote recebido sem retorno\r\n9001,101,15,1,ENVIADA"));
  naTela([&](ScriptedMessages&) {
    stub.limparRequisicoes();
    form->btnEnvia->Click();
    EXPECT_EQ(pedidos("nfse/envia").size(), 1);
    EXPECT_TRUE(pedidos("nfse/consulta").isEmpty());
    EXPECT_TRUE(pedidos("nfse/resolve").isEmpty());
  });
  // In processing, as the batch left it: no answer was applied.
  EXPECT_EQ(situacao(101), QStringLiteral("P"));
}

TEST_F(EdocNFSeTest, TheKeyDialogShowsTheRpsOfTheHandle) {
  notaPadrao();
  nfse(102, 16, QStringLiteral("D"));
  item(3, 102, 1, QStringLiteral("Desossa"), 200, 2);
  QStringList mostrados;
  naTela([&](ScriptedMessages& script) {
    esperaChave(script, mostrados);
    esperaChave(script, mostrados);
    marca({101, 102});
    form->btnEnvia->Click();
  });
  EXPECT_EQ(mostrados, (QStringList{QStringLiteral("15"), QStringLiteral("16")}));
  EXPECT_EQ(situacao(101), QStringLiteral("A"));
  EXPECT_EQ(situacao(102), QStringLiteral("A"));
}

class EdocNFSeResolveTest : public EdocNFSeTest, public ::testing::WithParamInterface<int> {};

// Note 101 in processing: found by its integration id, only by RPS and series, or not at all.
TEST_P(EdocNFSeResolveTest, ResolveTable) {
  struct Caso {
    const char* nome;
    QString idintegracao;  // of the RPS the middleware holds; empty: none held
    QString situacao;
    bool segunda;
  };
  const Caso casos[] = {{"por integracao", QStringLiteral("101"), QStringLiteral("A"), false},
                        {"por rps e serie", QStringLiteral("0"), QStringLiteral("A"), true},
                        {"nenhuma", QString(), QStringLiteral("D"), true}};
  {
    const Caso& c = casos[GetParam()];
    SCOPED_TRACE(c.nome);
    notaPadrao();
    exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 101"));
    if (!c.idintegracao.isNull()) {
      StubManagerEdoc::NFSe n;
      n.handle = QStringLiteral("5001");
      n.cnpj = QStringLiteral("11222333000181");
      n.idintegracao = c.idintegracao == QLatin1String("0") ? QString() : c.idintegracao;
      n.nrps = QStringLiteral("15");
      n.serie = QStringLiteral("1");
      n.situacao = QStringLiteral("AUTORIZADA");
      n.nprotocolo = QStringLiteral("NFS5001");
      n.dtAutorizacao = QStringLiteral("17/12/2026 09:00:00");
      stub.nfses << n;
    }
    naTela([&](ScriptedMessages&) {
      stub.limparRequisicoes();
      form->btnResolve->Click();
      const auto consultas = pedidos("nfse/consulta");
      ASSERT_GE(consultas.size(), 1);
      EXPECT_EQ(filtro(consultas.first()), QStringLiteral("idintegracao=101"));
      EXPECT_EQ(consultas.size() >= 2 && filtro(consultas.at(1)) == QLatin1String("cnpj=11222333000181 and nrps=15 and serie=1"),
                c.segunda);
      const QStringList l = log();
      if (c.situacao == QLatin1String("D")) {
        const int linha = int(l.indexOf(u("  NFSe não localizada, envie-a novamente...")));
        ASSERT_GE(linha, 0) << l.join(u'|').toStdString();
        // A plain progress line, not an error.
        EXPECT_EQ(form->RichProgresso->lineColor(linha), clBlack);
      } else
        EXPECT_TRUE(l.contains(QStringLiteral("Resolvendo NFSe..."))) << l.join(u'|').toStdString();
    });
    EXPECT_EQ(situacao(101), c.situacao);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, EdocNFSeResolveTest, ::testing::Range(0, 3));

// A registered RPS without a reason: the note goes back to typing and the line names the word.
TEST_F(EdocNFSeTest, ResolveOfARegisteredRpsWithoutReasonShowsTheWord) {
  notaPadrao();
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 101"));
  StubManagerEdoc::NFSe n;
  n.handle = QStringLiteral("5001");
  n.cnpj = QStringLiteral("11222333000181");
  n.idintegracao = QStringLiteral("101");
  n.nrps = QStringLiteral("15");
  n.serie = QStringLiteral("1");
  n.situacao = QStringLiteral("REGISTRADA");
  stub.nfses << n;
  naTela([&](ScriptedMessages&) {
    form->btnResolve->Click();
    EXPECT_TRUE(log().contains(u("NFS-e: 15 : Código   REGISTRADA"))) << log().join(u'|').toStdString();
  });
  EXPECT_EQ(situacao(101), QStringLiteral("D"));
}

TEST_F(EdocNFSeTest, EmailResendChecksAsksAndSendsOneRequestPerAddress) {
  notaPadrao();
  nfse(102, 16, QStringLiteral("D"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 101"));
  StubManagerEdoc::NFSe n;
  n.handle = QStringLiteral("5001");
  n.cnpj = QStringLiteral("11222333000181");
  n.idintegracao = QStringLiteral("101");
  n.nrps = QStringLiteral("15");
  n.serie = QStringLiteral("1");
  n.situacao = QStringLiteral("AUTORIZADA");
  stub.nfses << n;
  naTela([&](ScriptedMessages& script) {
    marca({101, 102});
    stub.limparRequisicoes();
    script.expectMessage(TMsgDlgType::mtWarning,
                         u("Para a(s) NFSe(s) 16 selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                           "e-mail de NFSes Autorizadas ou Canceladas! "));
    EXPECT_THROW(form->btnReenvia->Click(), EAbort);
    EXPECT_TRUE(pedidos("nfse/email").isEmpty());

    marca({101});
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja reenviar o email da NFS-e?"), mrYes);
    form->btnReenvia->Click();
    ASSERT_EQ(pedidos("nfse/email").size(), 2);
    ASSERT_EQ(stub.emailsNFSe.size(), 2);
    QStringList enderecos;
    for (const auto& e : stub.emailsNFSe) {
      enderecos << e.value(QStringLiteral("EmailTomador"));
      EXPECT_EQ(e.value(QStringLiteral("Handle")), QStringLiteral("5001"));
      EXPECT_EQ(e.value(QStringLiteral("CNPJ")), QStringLiteral("11222333000181"));
      EXPECT_EQ(e.value(QStringLiteral("Assunto")), u("Envio de Nota de Serviço Eletronica - 15"));
    }
    enderecos.sort();
    EXPECT_EQ(enderecos, (QStringList{QStringLiteral("contas@tomador.com.br"), QStringLiteral("financeiro@tomador.com.br")}));
    EXPECT_TRUE(log().contains(u("E-mail enviado para contas@tomador.com.br! Nota: 15 ! Destinatário :Tomador Servicos Ltda")))
        << log().join(u'|').toStdString();
  });
}

// The heading of the NFS-e conference names the installation's municipality and city hall from the
// library settings; without them it stays empty.
TEST_F(EdocNFSeTest, TheConferenceHeadingTakesTheMunicipalityFromTheSettings) {
  QTemporaryDir pasta;
  const QString ini = pasta.filePath(QStringLiteral("zorda.ini"));
  const QByteArray antes = qgetenv("ZORDA_SETTINGS");
  qputenv("ZORDA_SETTINGS", ini.toUtf8());
  const auto cabecalho = [this](const char* nome) {
    abre()->montarRelatorioNFSe();
    const QString t = form->RelatorioNFSe->groups[0].header.item(QString::fromLatin1(nome))->text;
    form->Free();
    form = nullptr;
    return t;
  };
  EXPECT_EQ(cabecalho("ppLabelMunicipio"), QString());
  EXPECT_EQ(cabecalho("ppLabelEnderecoPrefeitura"), QString());
  {
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[layouts]\nnfse_municipio=Prefeitura Municipal de Aracatuba\n"
            "nfse_endereco_prefeitura=Rua Sao Paulo, 200 - Centro\n");
  }
  EXPECT_EQ(cabecalho("ppLabelMunicipio"), QStringLiteral("Prefeitura Municipal de Aracatuba"));
  EXPECT_EQ(cabecalho("ppLabelEnderecoPrefeitura"), QStringLiteral("Rua Sao Paulo, 200 - Centro"));
  if (antes.isEmpty())
    qunsetenv("ZORDA_SETTINGS");
  else
    qputenv("ZORDA_SETTINGS", antes);
}

TEST_F(EdocNFSeTest, PrintAndPreviewRenderAuthorisedNFSeAndTheStatusShowsNoServiceOnTheNFSeTab) {
  notaPadrao();
  nfse(102, 16, QStringLiteral("A"));
  nfse(103, 17, QStringLiteral("D"), 1, QStringLiteral("2"));
  item(1031, 103, 2, QStringLiteral("Servico de desossa"), 250, 2, 0, 0, 0, 0, 1, 1.5, 11);
  zorda::framework::relogioLocal = [] { return QDateTime(QDate(2026, 12, 18), QTime(9, 8, 7)); };
  naTela([&](ScriptedMessages&) {
    const auto imprime = [&] {
      QStringList l;
      for (const auto& r : stub.requisicoes())
        if (r.path.endsWith(QLatin1String("/imprime")) || r.path.endsWith(QLatin1String("/danfe.pdf")) ||
            r.path.endsWith(QLatin1String("/nfe/modo")))
          l << QString::fromLatin1(r.target);
      return l;
    };
    const QString nfse16 = QStringLiteral("/ManagerAPIWeb/nfse/imprime?NomeCidade=Cidade&NumRPS=16&SerieRPS=1&ChaveNota=");
    // Preview: the authorised NFS-e from the middleware as a PDF named by its number, the typed one
    // to the conference (key 5).
    marca({102, 103});
    stub.limparRequisicoes();
    {
      zorda::printing::RecordingLauncher launcher;
      zorda::printing::ScriptedPrintDialogs dialogos;
      ScriptedMessages script;
      form->btnPreview->Click();
      // The typed NFS-e in its conference report.
      ASSERT_EQ(dialogos.reportPreviews.size(), 1);
      const auto& paginas = dialogos.reportPreviews[0]->pages;
      ASSERT_EQ(paginas.size(), 1);
      const auto texto = [&](const char* nome) {
        const auto* i = paginas[0].find(QString::fromLatin1(nome));
        return i ? i->text : QStringLiteral("<ausente>");
      };
      EXPECT_EQ(texto("ppDBTextNumeroNota"), QStringLiteral("17"));
      EXPECT_EQ(texto("ppLabelTitulo3"), u("Conferência"));
      EXPECT_EQ(texto("ppDBTextNomeTomador"), QStringLiteral("Tomador Servicos Ltda"));
      EXPECT_EQ(texto("ppDBTextServicoDESCRICAO"), QStringLiteral("Servico de desossa"));
      EXPECT_EQ(texto("ppDBTextServicoVALOR_TOTAL"), QStringLiteral("500,00"));
      EXPECT_EQ(texto("ppLabelValorAproxTributos"), QStringLiteral("87,95 (17,59%) Fonte IBPT"));
      EXPECT_EQ(texto("ppDBTextAliquotaIss"), QStringLiteral("2%"));
      EXPECT_EQ(texto("ppDBTextValorIss"), QStringLiteral("10,00"));
      EXPECT_EQ(texto("ppDBTextRetencaoIRRF"), QStringLiteral("7,50"));
      EXPECT_EQ(texto("ppDBTextRetencaoCSLL"), QStringLiteral("5,00"));
      EXPECT_EQ(texto("ppDBTextRetencaoINSS"), QStringLiteral("55,00"));
      EXPECT_EQ(texto("ppDBTextEXTENSO"), QStringLiteral("<ausente>"));
      EXPECT_EQ(texto("ppDBTextExtensoNota"), QStringLiteral("quinhentos reais"));
      EXPECT_EQ(imprime(), (QStringList{nfse16 + QStringLiteral("&url=1"), QStringLiteral("/arquivos/danfe.pdf?chave=16")}));
      ASSERT_EQ(launcher.requests.size(), 1);
      EXPECT_EQ(launcher.requests[0].fileName, zorda::framework::PastaTemporariaPrivada() + QStringLiteral("Danfe18122026090807.pdf"));
      EXPECT_TRUE(QFile::exists(zorda::framework::PastaTemporariaPrivada() + QStringLiteral("16.pdf")));
      EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5")), QStringLiteral("1"));
      EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 5")), QStringLiteral("103"));
      EXPECT_TRUE(script.messages.isEmpty());
    }
    // Print: the note branch renders the current NFS-e on the printer, or names it when typed.
    stub.limparRequisicoes();
    {
      ScriptedMessages script;
      ASSERT_TRUE(form->Q_NFSe.locate(QStringLiteral("ID_NOTA_FISCAL"), 102));
      form->btnImprime->Click();
      ASSERT_TRUE(form->Q_NFSe.locate(QStringLiteral("ID_NOTA_FISCAL"), 103));
      form->btnImprime->Click();
      const QString modo = QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=0");
      EXPECT_EQ(imprime(), (QStringList{modo, nfse16 + QStringLiteral("&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"), modo}));
      QStringList textos;
      for (const auto& m : script.messages)
        textos << m.text;
      EXPECT_EQ(textos, (QStringList{u("Documentos impressos na impressora padrão!"),
                                     u("Os Documentos 17 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!")}));
    }
    marca({102});
    const int pedidos = stub.server().requestCount();
    form->btnAtualizaStatus->setEnabled(true);
    form->btnAtualizaStatus->Click();
    EXPECT_EQ(form->lblAmbiente->text(), u("Produção"));
    EXPECT_EQ(form->lblSefaz->text(), QStringLiteral("-"));
    EXPECT_EQ(form->lblScan->text(), QStringLiteral("-"));
    EXPECT_FALSE(form->btnAtualizaStatus->isEnabled());
    EXPECT_FALSE(form->comboModo->isEnabled());
    EXPECT_EQ(form->comboModo->ItemIndex(), 0);
    EXPECT_EQ(stub.server().requestCount(), pedidos);
    // The selection buttons act on the NFS-e list.
    form->b_SelecionarTodos->Click();
    EXPECT_EQ(form->cxGridNFSeDBTb->rowValue(1, QStringLiteral("SEL")).toInt(), 1);
    form->b_InverterSelecao->Click();
    EXPECT_EQ(form->cxGridNFSeDBTb->rowValue(0, QStringLiteral("SEL")).toInt(), 0);
    EXPECT_EQ(form->cxGridNFSeDBTb->rowValue(1, QStringLiteral("SEL")).toInt(), 0);
  });
  zorda::framework::relogioLocal = [] { return QDateTime::currentDateTime(); };
}

// The middleware's NFS-e store as an embedded database file.
class EdocChaveNFSeTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    ASSERT_TRUE(pasta.isValid());
    arquivo = pasta.filePath(QStringLiteral("edocnfse.db"));
    qputenv("ZORDA_EDOC_NFSE_DRIVER", "ENGINE");
    qputenv("ZORDA_EDOC_NFSE_DSN", arquivo.toUtf8());
    banco = zorda::data::ConnectionRegistry::instance().engineDatabase(arquivo, true);
    zorda::data::Connection c(QStringLiteral("EdocNFSeTeste"));
    configurarConexaoEdocNFSe(c);
    c.open();
    c.execute(QStringLiteral("CREATE TABLE \"TspdNFSe\" (nrps VARCHAR2(20), nnota VARCHAR2(20), nprotocolo VARCHAR2(200),"
                             " codverificacao VARCHAR2(60), situacao VARCHAR2(20), dtautorizacao DATE)"));
    c.execute(QStringLiteral("INSERT INTO \"TspdNFSe\" (nrps, situacao) VALUES ('15', 'REJEITADA')"));
    c.execute(QStringLiteral("INSERT INTO \"TspdNFSe\" (nrps, situacao) VALUES ('16', 'AUTORIZADA')"));
    c.close();
  }
  void TearDown() override {
    qunsetenv("ZORDA_EDOC_NFSE_DRIVER");
    qunsetenv("ZORDA_EDOC_NFSE_DSN");
    EdocTest::TearDown();
  }
  QString linha(const QString& rps) {
    zorda::data::Connection c(QStringLiteral("EdocNFSeLeitura"));
    configurarConexaoEdocNFSe(c);
    c.open();
    zorda::data::Query q(&c);
    q.sql().setText(QStringLiteral("SELECT situacao || '|' || nprotocolo || '|' || nnota FROM \"TspdNFSe\" WHERE nrps = :R"));
    q.paramByName(QStringLiteral("R")).setAsString(rps);
    q.open();
    return q.field(0).asString();
  }
  QTemporaryDir pasta;
  QString arquivo;
  std::shared_ptr<ora::Database> banco;
};

TEST_F(EdocChaveNFSeTest, KeyLengthAndTheRowItChanges) {
  const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  const struct {
    QString rps, chave, mensagem;
    bool fecha;
  } casos[] = {
      {QStringLiteral("15"), QStringLiteral("ABCDXYZ"), QStringLiteral("Informe a chave!"), false},
      {QStringLiteral("16"), QStringLiteral("ABCD-XYZW"),
       QStringLiteral("Nenhuma NFS-e rejeitada com o RPS 16 foi encontrada no Manager e-Doc."), false},
      {QStringLiteral("15"), QStringLiteral("abcdxyzw"), QStringLiteral("Ok, chave aplicada!"), true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chave.toStdString());
    ScriptedMessages script;
    auto* dialogo = zorda::ui::create<TF_eDocSetaChaveNFSe>(&app);
    script.expectModal(QStringLiteral("TF_eDocSetaChaveNFSe"), [&](TForm&) {
      dialogo->edNFSe->setText(c.rps);
      dialogo->edChave->setText(c.chave);
      script.expectMessage(c.mensagem);
      dialogo->B_OK->Click();
      EXPECT_EQ(dialogo->isModalRunning(), !c.fecha);
      if (!c.fecha)
        dialogo->B_Cancela->Click();
    });
    dialogo->ShowModal();
    EXPECT_EQ(script.verify(), QString());
    dialogo->Free();
  }
  EXPECT_EQ(linha(QStringLiteral("15")), QStringLiteral("ENVIADA|ABCDXYZW_") + hoje + QStringLiteral(" 00:00:00_1_2705101|15"));
  EXPECT_EQ(linha(QStringLiteral("16")), QStringLiteral("AUTORIZADA||"));
}

EDOC_TEST_MAIN
