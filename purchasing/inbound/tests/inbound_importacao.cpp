// The inbound list's "Importação XML" page: the queue's colours, the marks, the middleware connection
// (a stub on 127.0.0.1), generating an invoice with each refusal in its order, the versions and the
// GTVe document, forcing, ignoring.
#include "inboundtest.h"

#include "framework/globallib/Sistema.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/printing/desktoplauncher.h"

#include <QApplication>
#include <QFile>

using zorda::net::testing::StubAnswer;
using zorda::net::testing::StubHttpServer;

namespace {

QByteArray fixture(const QString& nome) {
  QFile f(qEnvironmentVariable("ZORDA_SOURCE_DIR") + QStringLiteral("/purchasing/xmlimport/tests/fixtures/") + nome);
  if (!f.open(QIODevice::ReadOnly))
    ADD_FAILURE() << "fixture " << nome.toStdString() << " missing";
  return f.readAll();
}

const QString kChaveNFe = QStringLiteral("52261258147036000182550010000123451482135774");
const QString kChaveCTe = QStringLiteral("52261233669912000100570010000007711305712485");
const QString kChaveCTe4 = QStringLiteral("52261233669912000100570010000007721305712490");

const QColor kVermelho(255, 0, 0);
const QColor kPreto(0, 0, 0);

class ImportacaoTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    // The sender of the fixtures, a supplier through its entity.
    fornecedor(14, "Distribuidora Campo Limpo Ltda", "58147036000182", 1);
    exec("INSERT INTO ZORDA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_GRUPO, XML_USUARIO, XML_SENHA,"
         " EDOC_DELIMITADOR) VALUES (1, 'edoc.local', 8080, 'FRIGO', 'integracao', 's3cr3t', '|')");
  }

  // A queue row of company 1 emitted today; other columns as "COLUMN=value".
  void fila(int id, const QString& chave, const QString& especie, const QStringList& colunas = {}) {
    QStringList cols{QStringLiteral("ID_MDECONSULTARETORNO"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CHAVE"),
                     QStringLiteral("TIPO_CONSULTA"), QStringLiteral("DHEMI"), QStringLiteral("NNF"), QStringLiteral("SERIE"),
                     QStringLiteral("SITUACAO_NFE"), QStringLiteral("CNPJ_EMITENTE"), QStringLiteral("NOME_EMITENTE"),
                     QStringLiteral("VALOR_TOTAL"), QStringLiteral("CIENCIAOPERACAO_CONFIRMADA"), QStringLiteral("XML_DOWNLOAD")};
    QStringList vals{QString::number(id), QStringLiteral("1"), QLatin1Char('\'') + chave + QLatin1Char('\''),
                     QLatin1Char('\'') + especie + QLatin1Char('\''), QStringLiteral("SYSDATE"), QString::number(id),
                     QStringLiteral("1"), QStringLiteral("'AUTORIZADA'"), QStringLiteral("'58147036000182'"),
                     QStringLiteral("'Distribuidora Campo Limpo Ltda'"), QStringLiteral("100"), QStringLiteral("'S'"),
                     QStringLiteral("'S'")};
    for (const QString& par : colunas) {
      const auto igual = par.indexOf(QLatin1Char('='));
      const QString nome = par.left(igual);
      const auto i = cols.indexOf(nome);
      if (i >= 0)
        vals[i] = par.mid(igual + 1);
      else {
        cols << nome;
        vals << par.mid(igual + 1);
      }
    }
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_CONSULTARETORNO (%1) VALUES (%2)").arg(cols.join(QStringLiteral(", ")),
                                                                                         vals.join(QStringLiteral(", "))));
  }
  void xml(const QString& chave, const QByteArray& texto) {
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES (:C, :X)"),
                 {{QStringLiteral("C"), chave}, {QStringLiteral("X"), QString::fromUtf8(texto)}});
  }
  void evento(int id, const QString& chave, const char* codigo) {
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.HISTORICO_MANIFESTO (ID_HISTORICO_MANIFESTO, CHAVE_ACESSO, EVENTO) VALUES (%1, '%2', '%3')")
             .arg(id)
             .arg(chave, QLatin1String(codigo)));
  }
  void abreFila() {
    abreLista();
    lista->pgPrincipal->setActivePage(lista->tsImportacaoXML);
    lista->btnLocaliza->Click();
  }
  zorda::data::Query& f() { return lista->Q_ImportaXML; }
  // CHAVE of the queue's rows in the grid's order.
  QStringList chaves() {
    QStringList out;
    for (int r = 0; r < lista->view_ImportaXML->rowCount(); ++r)
      out << lista->view_ImportaXML->rowValue(r, QStringLiteral("CHAVE")).toString();
    return out;
  }
  int linha(const QString& chave) {
    for (int r = 0; r < lista->view_ImportaXML->rowCount(); ++r)
      if (lista->view_ImportaXML->rowValue(r, QStringLiteral("CHAVE")).toString() == chave)
        return r;
    ADD_FAILURE() << "no row " << chave.toStdString();
    return -1;
  }
  // A click on the row's mark, as the user does it; a refused mark ends in a silent abort.
  void marca(const QString& chave) {
    try {
      lista->view_ImportaXML->toggleCheck(linha(chave), 0);
    } catch (const EAbort&) {
    }
  }
  QStringList marcadas() {
    QStringList out;
    for (int r = 0; r < lista->view_ImportaXML->rowCount(); ++r)
      if (lista->view_ImportaXML->rowValue(r, QStringLiteral("check")).toInt() == 1)
        out << lista->view_ImportaXML->rowValue(r, QStringLiteral("CHAVE")).toString();
    return out;
  }
  QStringList log() { return lista->MemoResultado->Lines(); }
  // Runs "&Gerar Nota Entrada"; a stop is a silent abort.
  void gera() {
    try {
      lista->btnGerarNotaEntrada->Click();
    } catch (const EAbort&) {
    }
  }
  int notas() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA")).toInt(); }
};

TEST(ImportacaoCores, TabelaDeDecisao) {
  const struct {
    const char *situacao, *mde, *xml, *evento, *ciencia;
    const char* legenda;  // "" black
    bool riscado;
  } casos[] = {
      {"CANCELADA", "Não", "Não", "", "N", "", true},
      {"GTVe", "Sim", "Sim", "2", "S", "", true},
      {"autorizada", "Não", "Não", "", "N", "Pendente", false},
      {"AUTORIZADA", "Não", "Não", "", "N", "Pendente", false},
      {"AUTORIZADA", "Não", "Sim", "", "N", "", false},
      {"AUTORIZADA", "Sim", "Não", "2", "S", "Manifestado", false},
      {"AUTORIZADA", "Sim", "Não", "CC", "S", "Manifestado", false},
      {"AUTORIZADA", "Sim/Confirmado", "Não", "1", "S", "Manifestado e Confirmado", false},
      {"AUTORIZADA", "Sim/Confirmado", "Não", "CO", "S", "Manifestado e Confirmado", false},
      {"AUTORIZADA", "Sim", "Não", "3", "S", "Manifestado - Desconhecimento ou Operação não realizada", false},
      {"AUTORIZADA", "Sim", "Não", "OR", "S", "Manifestado - Desconhecimento ou Operação não realizada", false},
      {"AUTORIZADA", "Sim", "Sim", "2", "S", "XML Baixado", false},
      {"AUTORIZADA", "Sim/Confirmado", "Sim", "1", "S", "XML Baixado", false},
      {"AUTORIZADA", "Sim", "Sim", "2", "N", "Pendente", false},
      {"AUTORIZADA", "Sim", "Não", "X", "S", "", false},
      {"AUTORIZADA", "Não", "Sim", "", "S", "", false},
  };
  const QHash<QString, QColor> cores{{QStringLiteral("Pendente"), QColor(255, 0, 0)},
                                     {QStringLiteral("Manifestado"), QColor(255, 0, 255)},
                                     {QStringLiteral("Manifestado e Confirmado"), QColor(0, 128, 0)},
                                     {QStringLiteral("Manifestado - Desconhecimento ou Operação não realizada"), QColor(0, 0, 0)},
                                     {QStringLiteral("XML Baixado"), QColor(0, 0, 255)},
                                     {QString(), QColor(0, 0, 0)}};
  for (const auto& c : casos) {
    const EstiloFilaXml e = estiloFilaXml(QString::fromUtf8(c.situacao), QString::fromUtf8(c.mde), QString::fromUtf8(c.xml),
                                          QStringLiteral("Não"), QString::fromUtf8(c.evento), QString::fromUtf8(c.ciencia));
    SCOPED_TRACE(std::string(c.situacao) + " " + c.mde + " " + c.xml + " " + c.evento + " " + c.ciencia);
    EXPECT_EQ(e.legenda, QString::fromUtf8(c.legenda));
    EXPECT_EQ(e.cor, cores.value(QString::fromUtf8(c.legenda)));
    EXPECT_EQ(e.riscado, c.riscado);
  }
}

TEST_F(ImportacaoTest, FilaComXmlLidoNoBancoECores) {
  // A CT-e whose row has no emitter data: CNPJ, name and value come from the stored XML.
  fila(1, kChaveCTe, QStringLiteral("CTE"),
       {QStringLiteral("CNPJ_EMITENTE=NULL"), QStringLiteral("NOME_EMITENTE=NULL"), QStringLiteral("VALOR_TOTAL=NULL")});
  xml(kChaveCTe, fixture(QStringLiteral("cte300_frete.xml")));
  // An NF-e without a name: the supplier's by CNPJ; one of an unknown sender: "<NÃO IDENTIFICADO>".
  fila(2, kChaveNFe, QStringLiteral("NFE"), {QStringLiteral("NOME_EMITENTE=NULL"), QStringLiteral("CIENCIAOPERACAO_CONFIRMADA='N'"),
                                             QStringLiteral("XML_DOWNLOAD='N'")});
  fila(3, QStringLiteral("52261299999999000191550010000000011000000019"), QStringLiteral("NFE"),
       {QStringLiteral("NOME_EMITENTE=NULL"), QStringLiteral("CNPJ_EMITENTE='99999999000191'"), QStringLiteral("SITUACAO_NFE='CANCELADA'")});
  // Out of the default view: ignored, already an invoice, emitted before the period.
  fila(4, QStringLiteral("52261299999999000191550010000000021000000024"), QStringLiteral("NFE"), {QStringLiteral("IGNORAR_IMPORTACAO=1")});
  fila(5, QStringLiteral("52240344555666000181550010000012341000012347"), QStringLiteral("NFE"));
  nota(50, {QStringLiteral("CHAVE_ACESSO_NFE='52240344555666000181550010000012341000012347'"), QStringLiteral("CODIGO_EMPRESA=1")});
  fila(6, QStringLiteral("52261299999999000191550010000000031000000030"), QStringLiteral("NFE"), {QStringLiteral("DHEMI=SYSDATE - 3")});
  evento(1, kChaveCTe, "2");
  abreFila();
  EXPECT_EQ(chaves(), (QStringList{QStringLiteral("52261299999999000191550010000000011000000019"), kChaveNFe, kChaveCTe}));
  const int cte = linha(kChaveCTe);
  EXPECT_EQ(lista->view_ImportaXML->rowValue(cte, QStringLiteral("CNPJ")).toString(), QStringLiteral("33669912000100"));
  EXPECT_EQ(lista->view_ImportaXML->rowValue(cte, QStringLiteral("NOMEEMITENTE")).toString(), QStringLiteral("Transportes Serra Azul Ltda"));
  EXPECT_EQ(lista->view_ImportaXML->rowValue(cte, QStringLiteral("VALORTOTAL")).toDouble(), 350.0);
  EXPECT_EQ(lista->view_ImportaXML->rowValue(cte, QStringLiteral("MDE")).toString(), QStringLiteral("Sim"));
  EXPECT_EQ(lista->view_ImportaXML->rowValue(cte, QStringLiteral("MDEDESCRICAO")).toString(), QStringLiteral("Ciência da Operação"));
  EXPECT_EQ(lista->view_ImportaXML->rowValue(linha(kChaveNFe), QStringLiteral("NOMEEMITENTE")).toString(),
            QStringLiteral("Distribuidora Campo Limpo Ltda"));
  EXPECT_EQ(lista->view_ImportaXML->rowValue(0, QStringLiteral("NOMEEMITENTE")).toString(), QStringLiteral("<NÃO IDENTIFICADO>"));
  // Colours as the grid draws them: the CT-e with its XML blue, the NF-e pending red, the cancelled struck out.
  EXPECT_EQ(lista->view_ImportaXML->cellStyle(linha(kChaveCTe), 1).TextColor, QColor(0, 0, 255));
  EXPECT_EQ(lista->view_ImportaXML->cellStyle(linha(kChaveNFe), 1).TextColor, kVermelho);
  EXPECT_TRUE(lista->view_ImportaXML->cellStyle(0, 1).StrikeOut);
  EXPECT_FALSE(lista->view_ImportaXML->cellStyle(linha(kChaveCTe), 1).StrikeOut);
  // The ignored one shows with the box ticked, and the undo button replaces the ignore button.
  EXPECT_TRUE(lista->btnIgnorarImportacao->isVisibleTo(lista));
  lista->cbExibirIgnorados->setChecked(true);
  lista->cbExibirIgnorados->OnClick(lista->cbExibirIgnorados);
  EXPECT_EQ(chaves(), QStringList{QStringLiteral("52261299999999000191550010000000021000000024")});
  EXPECT_TRUE(lista->btnDesfazerIgnorar->isVisibleTo(lista));
  EXPECT_FALSE(lista->btnIgnorarImportacao->isVisibleTo(lista));
}

TEST_F(ImportacaoTest, MarcasNaoMisturamNFeECTe) {
  fila(1, kChaveCTe, QStringLiteral("CTE"));
  fila(2, kChaveNFe, QStringLiteral("NFE"));
  fila(3, QStringLiteral("52261299999999000191550010000000011000000019"), QStringLiteral("NFE"));
  abreFila();
  marca(kChaveNFe);
  EXPECT_EQ(marcadas(), QStringList{kChaveNFe});
  marca(kChaveCTe);
  EXPECT_EQ(marcadas(), QStringList{kChaveNFe});
  EXPECT_EQ(log(), QStringList{QStringLiteral("Não é permitido selecionar NF-e e CTe simultaneamente!")});
  EXPECT_EQ(lista->MemoResultado->lineColor(0), kVermelho);
  // Select all and invert would mix the kinds: refused, the marks stay.
  for (TcxButton* b : {lista->btnSelecionarTodos, lista->btnInverterSelecao}) {
    try {
      b->Click();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(marcadas(), QStringList{kChaveNFe});
  }
  EXPECT_EQ(log().size(), 3);
  lista->btnDesmarcarTodos->Click();
  EXPECT_TRUE(marcadas().isEmpty());
  // One kind only: select all and invert work, the current row stays current.
  exec(QStringLiteral("DELETE FROM ZORDA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 1"));
  lista->btnLocaliza->Click();
  f().last();
  lista->btnSelecionarTodos->Click();
  EXPECT_EQ(marcadas().size(), 2);
  EXPECT_EQ(f().fieldByName(QStringLiteral("CHAVE")).asString(), kChaveNFe);
  marca(kChaveNFe);
  lista->btnInverterSelecao->Click();
  EXPECT_EQ(marcadas(), QStringList{kChaveNFe});
}

TEST_F(ImportacaoTest, GeracaoRecusadaEmOrdem) {
  const QString nfe2 = QStringLiteral("52261258147036000182550010000123461482135771");
  fila(1, kChaveNFe, QStringLiteral("NFE"));
  fila(2, nfe2, QStringLiteral("NFE"));
  abreFila();
  // None marked; a marked one that is not authorised does not count.
  gera();
  EXPECT_EQ(log(), QStringList{QStringLiteral("Nenhuma nota foi selecionada para gerar a entrada!")});
  // Two marked.
  marca(kChaveNFe);
  marca(nfe2);
  {
    ScriptedMessages s;
    s.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Não é permitido selecionar mais que 1 nota simultaneamente!"));
    gera();
    EXPECT_EQ(s.verify(), QString());
  }
  EXPECT_EQ(log().last(), QStringLiteral("Não é permitido selecionar mais que 1 nota simultaneamente!"));
  EXPECT_EQ(notas(), 0);
}

TEST_F(ImportacaoTest, CadaRecusaComSuasLinhas) {
  const QString chave = kChaveNFe;
  const QString falha = QStringLiteral("Não foi gerado Entrada para a Chave de acesso: ") + chave;
  const QString proibido = QStringLiteral("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", "
                                          "\"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: ") + chave;
  const QString nfe310 = QString::fromUtf8(fixture(QStringLiteral("nfe310_insumos.xml")));
  const QString nfe400 = QString::fromUtf8(fixture(QStringLiteral("nfe400_insumos.xml")));
  const struct {
    const char* nome;
    QStringList colunas;  // of the queue row
    const char* evento;
    QString xml;          // stored XML (empty: none)
    QStringList linhas;
    QString dialogo;
    bool refresca;        // the failure line and the refresh follow
  } casos[] = {
      {"sem XML", {QStringLiteral("XML_DOWNLOAD='N'")}, nullptr, QString(),
       {QStringLiteral("XML não encontrado! Chave de acesso: ") + chave}, QString(), true},
      {"não autorizada na SEFAZ", {}, nullptr, nfe400, {QStringLiteral("110|DENEGADA")}, QString(), true},
      {"desacordo", {}, "X", nfe400, {proibido}, QString(), true},
      {"desconhecimento", {}, "DO", nfe400, {proibido}, QString(), true},
      {"XML ausente na tabela", {}, nullptr, QString(),
       {QStringLiteral("Erro ao importar XML da Chave de Acesso: ") + chave + QStringLiteral(" não encontrada!"),
        QStringLiteral("Erro ao importar XML: Erro ao importar XML da Chave de Acesso: ") + chave +
            QStringLiteral(" não encontrada! - Chave de Acesso: ") + chave},
       QString(), false},
      {"NF-e 3.10", {}, nullptr, nfe310,
       {QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: ") + chave},
       QString(), false},
  };
  int id = 10;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA_FIS.MDE_CONSULTARETORNO");
    exec("DELETE FROM ZORDA_FIS.MDE_XMLNFE");
    exec("DELETE FROM ZORDA_NFE.HISTORICO_MANIFESTO");
    QStringList colunas = c.colunas;
    if (QString::fromUtf8(c.nome) == QStringLiteral("não autorizada na SEFAZ"))
      colunas << QStringLiteral("SITUACAO_NFE='AUTORIZADA'");
    fila(++id, chave, QStringLiteral("NFE"), colunas);
    if (QString::fromUtf8(c.nome) == QStringLiteral("não autorizada na SEFAZ"))
      fila(++id + 100, chave, QStringLiteral("NFE"), {QStringLiteral("SITUACAO_NFE='110|DENEGADA'"), QStringLiteral("CODIGO_EMPRESA=2")});
    if (c.evento)
      evento(id, chave, c.evento);
    if (!c.xml.isEmpty())
      xml(chave, c.xml.toUtf8());
    if (lista) {
      lista->Free();
      lista = nullptr;
    }
    abreFila();
    marca(chave);
    ScriptedMessages s;
    gera();
    EXPECT_EQ(s.verify(), QString());
    QStringList esperado = c.linhas;
    if (c.refresca)
      esperado << falha << QString();
    EXPECT_EQ(log(), esperado);
    for (int i = 0; i < int(c.linhas.size()); ++i)
      EXPECT_EQ(lista->MemoResultado->lineColor(i), kVermelho) << i;
    EXPECT_EQ(notas(), 0);
  }
}

TEST_F(ImportacaoTest, CanceladaAtualizaALinhaEAvisa) {
  fila(1, kChaveCTe, QStringLiteral("CTE"));
  xml(kChaveCTe, fixture(QStringLiteral("cte300_frete.xml")));
  abreFila();
  marca(kChaveCTe);
  // The tax authority answers "cancelled" for the key (another row of the key holds that answer).
  exec("UPDATE ZORDA_FIS.MDE_CONSULTARETORNO SET SITUACAO_NFE = '101|CANCELADA'");
  const QString texto = QStringLiteral("Esse CT-e foi cancelado na SEFAZ! Chave de acesso: ") + kChaveCTe;
  ScriptedMessages s;
  s.expectMessage(TMsgDlgType::mtWarning, texto);
  gera();
  EXPECT_EQ(s.verify(), QString());
  EXPECT_EQ(log(), (QStringList{texto, QStringLiteral("Não foi gerado Entrada para a Chave de acesso: ") + kChaveCTe, QString()}));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO_NFE FROM ZORDA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 1")),
            QStringLiteral("CANCELADA"));
  // Refreshed: the row draws struck out and can no longer be generated.
  EXPECT_TRUE(lista->view_ImportaXML->cellStyle(linha(kChaveCTe), 1).StrikeOut);
}

TEST_F(ImportacaoTest, NFeJaCadastradaFornecedorEDestinatario) {
  fila(1, kChaveNFe, QStringLiteral("NFE"));
  xml(kChaveNFe, fixture(QStringLiteral("nfe400_insumos.xml")));
  // The company's invoice with the key, made after the queue was loaded.
  abreFila();
  marca(kChaveNFe);
  nota(70, {QStringLiteral("NOTA_ENTRADA=12345"), QStringLiteral("CHAVE_ACESSO_NFE='") + kChaveNFe + QLatin1Char('\''),
            QStringLiteral("DATA_ENTRADA=TO_DATE('10/12/2026', 'DD/MM/YYYY')")});
  gera();
  // One red text; the log shows each carriage return as a line break.
  EXPECT_EQ(log(), (QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 12345"
                                   "\rData de Entrada: 10/12/2026\rChave de Acesso: ") + kChaveNFe)
                       .split(QLatin1Char('\r')));
  exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA");

  // The sender is no supplier.
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CPF_CNPJ = '00000000000000' WHERE ID_ENTIDADE = 914");
  lista->btnLocaliza->Click();
  marca(kChaveNFe);
  gera();
  EXPECT_EQ(log(), QStringList{QStringLiteral("Fornecedor não cadastrado! Chave de Acesso: ") + kChaveNFe});
  exec("UPDATE ZORDA_VEN.ENTIDADE SET CPF_CNPJ = '58147036000182' WHERE ID_ENTIDADE = 914");

  // Addressed to another company.
  exec("UPDATE ZORDA_FIS.EMPRESA SET CGC = '99.888.777/0001-00' WHERE CODIGO_EMPRESA = 1");
  lista->btnLocaliza->Click();
  marca(kChaveNFe);
  gera();
  EXPECT_EQ(log(), QStringList{QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada. Chave de Acesso: ") +
                               kChaveNFe});
  EXPECT_EQ(notas(), 0);
  exec("UPDATE ZORDA_FIS.EMPRESA SET CGC = '11.222.333/0001-81' WHERE CODIGO_EMPRESA = 1");

  // Everything in order: the generation-3 form opens on the document with the supplier found.
  lista->btnLocaliza->Click();
  marca(kChaveNFe);
  ScriptedMessages s;
  s.expectModal(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), [](TForm& form) {
    EXPECT_EQ(form.Caption(), QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00"));
  });
  gera();
  EXPECT_EQ(s.verify(), QString());
}

TEST_F(ImportacaoTest, VersoesEGTVe) {
  abreLista();
  const struct {
    QString texto, especie, versao;
  } nfe[] = {
      {QStringLiteral("<nfeProc versao=\"4.00\"><infNFe versao=\"2.00\"/></nfeProc>"), QStringLiteral("NFE"), QStringLiteral("2.00")},
      {QStringLiteral("<nfeProc versao=\"4.00\"/>"), QStringLiteral("NFE"), QStringLiteral("4.00")},
      {QStringLiteral("<nfeProc versao=\"3.10\"/>"), QStringLiteral("NFE"), QStringLiteral("3.10")},
      {QStringLiteral("<nfeProc versao=\"3.10\"><x versao=\"4.00\"/></nfeProc>"), QStringLiteral("NFE"), QStringLiteral("4.00")},
      {QStringLiteral("<nfeProc/>"), QStringLiteral("NFE"), QString()},
      {QString::fromUtf8(fixture(QStringLiteral("cte300_frete.xml"))), QStringLiteral("CTE"), QStringLiteral("3.00")},
      {QString::fromUtf8(fixture(QStringLiteral("cte400_frete.xml"))), QStringLiteral("CTE"), QStringLiteral("4.00")},
  };
  for (const auto& c : nfe)
    EXPECT_EQ(lista->RetornaVersaoXML({c.texto}, c.especie), c.versao) << c.texto.left(60).toStdString();
  // The gate: 3.00 and 4.00 pass, 2.00 is refused with its line.
  lista->PreparaImportacaoCTe({QString::fromUtf8(fixture(QStringLiteral("cte300_frete.xml")))}, QStringLiteral("CTE"));
  lista->PreparaImportacaoCTe({QString::fromUtf8(fixture(QStringLiteral("cte400_frete.xml")))}, QStringLiteral("CTE"));
  EXPECT_TRUE(log().isEmpty());
  EXPECT_ANY_THROW(lista->PreparaImportacaoCTe({QString::fromUtf8(fixture(QStringLiteral("cte200_frete.xml")))}, QStringLiteral("CTE")));
  EXPECT_EQ(log(), QStringList{QStringLiteral("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!")});
}

TEST_F(ImportacaoTest, GTVeMarcadoIgnoradoEForaDaLista) {
  const QString gtve = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><GTVeProc xmlns=\"http://www.portalfiscal.inf.br/cte\" "
                                      "versao=\"4.00\"><GTVe/></GTVeProc>");
  fila(1, kChaveCTe4, QStringLiteral("CTE"));
  xml(kChaveCTe4, gtve.toUtf8());
  fila(2, kChaveCTe, QStringLiteral("CTE"));
  abreFila();
  marca(kChaveCTe4);
  // The current row is another one: the marked document's row is the one changed.
  ASSERT_TRUE(f().locate(QStringLiteral("CHAVE"), kChaveCTe));
  gera();
  EXPECT_EQ(log(), (QStringList{QStringLiteral("Erro ao importar XML - Tipo GTVe!"),
                                QStringLiteral("Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar!"),
                                QStringLiteral("Erro ao importar XML: Erro ao importar XML - Tipo GTVe! - Chave de Acesso: ") + kChaveCTe4}));
  EXPECT_EQ(lista->MemoResultado->lineColor(1), kPreto);
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO_NFE || '/' || ARQUIVO_XML_INVALIDO || '/' || IGNORAR_IMPORTACAO"
                                  " FROM ZORDA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 1")),
            QStringLiteral("GTVe/S/1"));
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO_NFE || '/' || ARQUIVO_XML_INVALIDO || '/' || IGNORAR_IMPORTACAO"
                                  " FROM ZORDA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 2")),
            QStringLiteral("AUTORIZADA/N/0"));
  lista->btnLocaliza->Click();
  EXPECT_EQ(chaves(), QStringList{kChaveCTe});
}

TEST_F(ImportacaoTest, ConexaoComOMiddleware) {
  abreLista();
  // One red line per missing setting, then the exception naming the CNPJ.
  exec("UPDATE ZORDA_NFE.PARAMETROS SET XML_HOST = NULL, XML_SENHA = NULL, EDOC_DELIMITADOR = NULL");
  lista->selecionaEmpresa(1);
  try {
    lista->ConfiguraConexaoEDoc();
    ADD_FAILURE() << "no exception";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Atenção! Host não configurado para CNPJ 11222333000181"));
  }
  EXPECT_EQ(log(), (QStringList{QStringLiteral("Atenção! Host não configurado!"), QStringLiteral("Atenção! Senha não configurada!"),
                                QStringLiteral("Atenção! Delimitador não configurado!")}));
  EXPECT_EQ(lista->e_delimitador, QStringLiteral("|"));

  // A host with its scheme keeps it; a bare one gets the plain-HTTP scheme.
  const struct {
    const char *host, *url;
  } hosts[] = {{"edoc.local", "http://edoc.local:8080"}, {"  https://edoc.local", "https://edoc.local:8080"},
               {"HTTP://Edoc.Local", "http://edoc.local:8080"}};
  for (const auto& h : hosts) {
    exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET XML_HOST = '%1', XML_SENHA = 's3cr3t', EDOC_DELIMITADOR = ';'")
             .arg(QLatin1String(h.host)));
    lista->MemoResultado->Clear();
    lista->ConfiguraConexaoEDoc();
    EXPECT_EQ(lista->ServerURL, QLatin1String(h.url));
    EXPECT_EQ(log(), QStringList{QStringLiteral("Conectado no e-Doc (%1). CNPJ: 11222333000181").arg(QLatin1String(h.url))});
  }
  EXPECT_EQ(lista->e_delimitador, QStringLiteral(";"));
}

TEST_F(ImportacaoTest, DanfePelaConexaoDaLista) {
  StubHttpServer stub;
  exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET XML_HOST = '127.0.0.1', XML_PORTA = %1").arg(stub.port()));
  stub.setAnswer(QStringLiteral("/ManagerAPIWeb/nfe/imprime"),
                 StubAnswer::text(200, stub.url(QStringLiteral("/pdf/danfe.pdf")).toString().toUtf8()));
  stub.setAnswer(QStringLiteral("/pdf/danfe.pdf"), StubAnswer::text(200, "%PDF-1.4 danfe", "application/pdf"));
  zorda::printing::RecordingLauncher abertos;
  abreLista();
  // What the import form's DANFE button runs: the list's connection, configured for the import's company.
  lista->imprimeDanfe(1, kChaveNFe);
  ASSERT_EQ(stub.requestCount(), 2);
  const auto pedido = stub.requests().first();
  EXPECT_EQ(pedido.queryValue(QStringLiteral("ChaveNota")), kChaveNFe);
  EXPECT_EQ(pedido.queryValue(QStringLiteral("Url")), QStringLiteral("1"));
  EXPECT_EQ(pedido.header("encode"), QByteArray("true"));
  EXPECT_EQ(pedido.header("cnpj"), QByteArray("11222333000181"));
  EXPECT_EQ(pedido.header("grupo"), QByteArray("FRIGO"));
  EXPECT_EQ(pedido.header("Authorization"), QByteArray("Basic ") + QByteArray("integracao:s3cr3t").toBase64());
  // The PDF's own address gets no credentials.
  EXPECT_FALSE(stub.requests().last().hasHeader("Authorization"));
  ASSERT_EQ(abertos.requests.size(), 1);
  EXPECT_EQ(abertos.requests.first().verb, QStringLiteral("open"));
  EXPECT_TRUE(abertos.requests.first().fileName.endsWith(kChaveNFe + QStringLiteral(".pdf")));
  // Neither the password nor the user ever reach the log.
  for (const QString& l : log())
    EXPECT_FALSE(l.contains(QLatin1String("s3cr3t")) || l.contains(QLatin1String("integracao")));
}

TEST_F(ImportacaoTest, DanfeRecusaChaveEnderecoOuArquivoEstranhos) {
  StubHttpServer stub;
  exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET XML_HOST = '127.0.0.1', XML_PORTA = %1").arg(stub.port()));
  stub.setAnswer(QStringLiteral("/pdf/danfe.pdf"), StubAnswer::text(200, "<html>login</html>", "text/html"));
  zorda::printing::RecordingLauncher abertos;
  abreLista();
  const auto recusa = [&](const QString& chave, const QString& texto) {
    try {
      lista->imprimeDanfe(1, chave);
      ADD_FAILURE() << "accepted " << chave.toStdString();
    } catch (const zorda::ui::Error& e) {
      EXPECT_EQ(e.text(), texto);
    }
  };
  // A key that is not 44 digits is refused before anything is sent.
  const QString torta = kChaveNFe.left(43) + QStringLiteral("&x=1");
  recusa(torta, QStringLiteral("Chave de acesso inválida: ") + torta);
  recusa(kChaveNFe.left(43), QStringLiteral("Chave de acesso inválida: ") + kChaveNFe.left(43));
  EXPECT_EQ(stub.requestCount(), 0);
  // The middleware pointing at another host: nothing fetched from there.
  const QString outroHost = QStringLiteral("http://localhost:%1/pdf/danfe.pdf").arg(stub.port());
  stub.setAnswer(QStringLiteral("/ManagerAPIWeb/nfe/imprime"), StubAnswer::text(200, outroHost.toUtf8()));
  recusa(QStringLiteral("NFe") + kChaveNFe, QStringLiteral("Endereço do DANFE inválido: ") + outroHost);
  ASSERT_EQ(stub.requestCount(), 1);
  // The "NFe" prefix is dropped: only the 44 digits travel.
  EXPECT_EQ(stub.requests().first().queryValue(QStringLiteral("ChaveNota")), kChaveNFe);
  // An answer that is not a PDF is refused and its file removed.
  stub.setAnswer(QStringLiteral("/ManagerAPIWeb/nfe/imprime"),
                 StubAnswer::text(200, stub.url(QStringLiteral("/pdf/danfe.pdf")).toString().toUtf8()));
  recusa(kChaveNFe, QStringLiteral("O DANFE recebido do Manager eDOC não é um PDF."));
  EXPECT_EQ(stub.requestCount(), 3);
  EXPECT_FALSE(QFile::exists(zorda::framework::PastaTemporariaPrivada() + kChaveNFe + QStringLiteral(".pdf")));
  EXPECT_TRUE(abertos.requests.isEmpty());
  // A PDF is saved in the private temporary folder under the key's digits.
  stub.setAnswer(QStringLiteral("/pdf/danfe.pdf"), StubAnswer::text(200, "%PDF-1.4 danfe", "application/pdf"));
  lista->imprimeDanfe(1, kChaveNFe);
  ASSERT_EQ(abertos.requests.size(), 1);
  EXPECT_EQ(abertos.requests.first().fileName, zorda::framework::PastaTemporariaPrivada() + kChaveNFe + QStringLiteral(".pdf"));
}

TEST_F(ImportacaoTest, ForcarIgnorarEDesfazer) {
  fila(1, kChaveNFe, QStringLiteral("NFE"), {QStringLiteral("XML_DOWNLOAD='N'"), QStringLiteral("NSU='000123'"),
                                             QStringLiteral("HANDLE='H1'")});
  // The middleware exports authorised documents only.
  fila(2, kChaveCTe, QStringLiteral("CTE"), {QStringLiteral("XML_DOWNLOAD='N'"), QStringLiteral("SITUACAO_NFE='CANCELADA'")});
  abreFila();
  ASSERT_TRUE(f().locate(QStringLiteral("CHAVE"), kChaveNFe));
  EXPECT_TRUE(lista->btnForcarImportacao->isEnabled());
  {
    ScriptedMessages s;
    lista->btnForcarImportacao->Click();
    EXPECT_EQ(s.verify(), QString());
  }
  // The export stored the document (committed) and the refreshed row is current again, its XML present.
  EXPECT_EQ(f().fieldByName(QStringLiteral("CHAVE")).asString(), kChaveNFe);
  EXPECT_EQ(f().fieldByName(QStringLiteral("XML")).asString(), QStringLiteral("Sim"));
  EXPECT_FALSE(lista->btnForcarImportacao->isEnabled());
  EXPECT_FALSE(dm->Database1.inTransaction());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.MDE_XMLNFE WHERE CHAVE = '%1'").arg(kChaveNFe)), QStringLiteral("1"));
  ASSERT_TRUE(f().locate(QStringLiteral("CHAVE"), kChaveCTe));
  {
    ScriptedMessages s;
    s.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Arquivo de importação não disponivel no eDoc no momento."));
    lista->btnForcarImportacao->Click();
    EXPECT_EQ(s.verify(), QString());
  }
  EXPECT_EQ(f().fieldByName(QStringLiteral("CHAVE")).asString(), kChaveCTe);

  // Ignore and undo, each asked first.
  ASSERT_TRUE(f().locate(QStringLiteral("CHAVE"), kChaveNFe));
  {
    ScriptedMessages s;
    s.expectMessage(QStringLiteral("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"), mrNo);
    lista->btnIgnorarImportacao->Click();
    EXPECT_EQ(s.verify(), QString());
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(IGNORAR_IMPORTACAO, 0) FROM ZORDA_FIS.MDE_CONSULTARETORNO WHERE ID_MDECONSULTARETORNO = 1")),
            QStringLiteral("0"));
  {
    ScriptedMessages s;
    s.expectMessage(QStringLiteral("Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"), mrYes);
    lista->btnIgnorarImportacao->Click();
    EXPECT_EQ(s.verify(), QString());
  }
  EXPECT_EQ(chaves(), QStringList{kChaveCTe});
  lista->cbExibirIgnorados->setChecked(true);
  lista->cbExibirIgnorados->OnClick(lista->cbExibirIgnorados);
  ASSERT_EQ(chaves(), QStringList{kChaveNFe});
  {
    ScriptedMessages s;
    s.expectMessage(QStringLiteral("Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?"), mrYes);
    lista->btnDesfazerIgnorar->Click();
    EXPECT_EQ(s.verify(), QString());
  }
  EXPECT_TRUE(chaves().isEmpty());
}

TEST_F(ImportacaoTest, BotoesSemAcaoFicamDesabilitados) {
  fila(1, kChaveNFe, QStringLiteral("NFE"));
  abreFila();
  EXPECT_FALSE(lista->btnCargaManual->isEnabled());
  EXPECT_FALSE(lista->btnForcarDownload->isEnabled());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
