#include "printing/forms/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "printing/layouts/certificate/certificado.h"

#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>

namespace zorda::layouts::certificado {

namespace {

const char* const kRelatorio = R"(SELECT R.*,
       DECODE(R.NOTA_INI, R.NOTA_FIM, TO_CHAR(R.NOTA_INI), R.NOTA_INI || ' a ' || R.NOTA_FIM) NOTAS,
       DECODE(R.CONSIGNATARIO_INI, R.CONSIGNATARIO_FIM, R.CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,
       DECODE(R.DESTINO_INI, R.DESTINO_FIM, R.DESTINO_INI, 'DIVERSOS') DESTINO,
       DECODE(R.ENDERECO_DESTINO_INI, R.ENDERECO_DESTINO_FIM, R.ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO,
       DECODE(R.PRODUTO, NULL, R.VOLUME1, R.VOLUME2) NATUREZA_VOLUME,
       COUNT(*) OVER () QUANTIDADE_TOTAL, SUM(R.PESO) OVER () PESO_TOTAL
  FROM (SELECT NVL(PRODUTO.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO, ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1,
               EMPRESA.CIDADE || ' - ' || EMPRESA.UF PONTO_EMBARQUE, EMPRESA.CIDADE CIDADE,
               EMPRESA.ENDERECO ENDERECO_ORIGEM, EMPRESA.RAZAO_SOCIAL REMETENTE, NVL(MAX(NOTA.MARCA), ' ') MARCA,
               MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI, MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
               EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.RAZAO_SOCIAL EMBARCADOR,
               MIN(ENTIDADE.CIDADE || ' - ' || ENTIDADE.UF) DESTINO_INI, MAX(ENTIDADE.CIDADE || ' - ' || ENTIDADE.UF) DESTINO_FIM,
               MIN(ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO) ENDERECO_DESTINO_INI,
               MAX(ENTIDADE.ENDERECO || ' ' || ENTIDADE.NUMERO) ENDERECO_DESTINO_FIM,
               NOTA.NOTA_SAIDA NOTA_INI, NOTA.NOTA_SAIDA NOTA_FIM,
               SUM(ITEM.QUANTIDADE) QUANTIDADE, SUM(ITEM.PESO) PESO, NOTA.DATA_EMISSAO,
               PRODUTO.ESPECIE_VOLUME VOLUME2, EMPRESA.SIF, ITEM.CODIGO_PRODUTO PRODUTO, NOTA.NOTA_SAIDA
          FROM ZORDA_MAT.NOTA_SAIDA NOTA, ZORDA_FIN.CLIENTE CLIENTE, ZORDA_VEN.ENTIDADE ENTIDADE, ZORDA_FIS.EMPRESA EMPRESA,
               ZORDA_MAT.ITEM_NOTA_SERVICO ITEM, ZORDA_VEN.PRODUTO PRODUTO
         WHERE CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE
           AND ENTIDADE.ID_ENTIDADE (+) = CLIENTE.ID_ENTIDADE
           AND EMPRESA.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA
           AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
           AND PRODUTO.CODIGO_PRODUTO (+) = ITEM.CODIGO_PRODUTO
           AND NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA
           AND NOTA.SITUACAO = 'I'
         GROUP BY ITEM.DESCRICAO, PRODUTO.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA, EMPRESA.CIDADE, EMPRESA.UF,
                  EMPRESA.ENDERECO, EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM, PRODUTO.ESPECIE_VOLUME,
                  ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA, EMPRESA.SIF, NOTA.DATA_EMISSAO) R
 ORDER BY R.DESCRICAO)";

// The report text of the Ambrezo guide: the product code with the company's SIF leading (also the
// first grouping term), and no emission date.
QString relatorioSaventi() {
  QString t = QString::fromUtf8(kRelatorio);
  t.replace(QStringLiteral("FROM (SELECT NVL(PRODUTO.DESCRICAO_CERTIFICADO"),
            QStringLiteral("FROM (SELECT ITEM.CODIGO_PRODUTO || '/' || EMPRESA.SIF CODIGO_PRODUTO_SIF, NVL(PRODUTO.DESCRICAO_CERTIFICADO"));
  t.replace(QStringLiteral("SUM(ITEM.PESO) PESO, NOTA.DATA_EMISSAO,"), QStringLiteral("SUM(ITEM.PESO) PESO,"));
  t.replace(QStringLiteral("GROUP BY ITEM.DESCRICAO,"), QStringLiteral("GROUP BY ITEM.CODIGO_PRODUTO || '/' || EMPRESA.SIF, ITEM.DESCRICAO,"));
  t.replace(QStringLiteral(", EMPRESA.SIF, NOTA.DATA_EMISSAO) R"), QStringLiteral(", EMPRESA.SIF) R"));
  return t;
}

const char* const kGuiaAmbrezo = "ex_impressao_guia_transito_ambrezo";

const char* const kParametroImpressao =
    "SELECT /* PRG 6005 */ NVL(SERIE_CERTIFICADO, 1) SERIE, NVL(GRAUS_CERTIFICADO, 0) GRAUS, NVL(VIAS_CERTIFICADO, 3) VIAS,"
    " INFORMAR_NUMERO_SIF FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
const char* const kVerificaImprimeDados =
    "SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";
const char* const kSifDaEmpresa = "SELECT SIF FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace

PaginaCertificado paginaDoCertificado(const QString& nome) {
  struct Linha {
    const char* nome;
    PaginaCertificado pagina;
  };
  static const Linha tabela[] = {
      {"ex_impressao_certificado_sanitario_estribal", {51, 0, 0, 0}},
      {"ex_impressao_certificado_sanitario_yastren_ulmar", {51, 0, 0, 0}},
      {"ex_impressao_certificado_sanitario_gorvant", {57, 155, 8, 20}},
      {"ex_impressao_certificado_sanitario_ferrasko", {57, 155, 8, 20}},
      {"ex_impressao_certificado_sanitario_gorvant_pentrova", {57, 155, 8, 20}},
      {"ex_ImpressaoCertificadoSanitarioGorvantAmbrezo", {57, 155, 8, 20}},
      {"ex_impressao_certificado_sanitario_gorvant_belvosta", {57, 155, 8, 20}},
      {"ex_impressao_certificado_sanitario_derquino", {64, 160, 8, 17}},
      {"ex_ImpressaoCertificadoSanitarioZenTaro", {48, 133, 6, 17}},
      {"ex_impressao_certificado_sanitario_merquila", {64, 133, 8, 17}},
      {"ex_impressao_certificado_sanitario_malvotta", {44, 136, 6, 17}},
      {"ex_impressao_certificado_sanitario_ostravia", {48, 136, 6, 17}},
  };
  for (const Linha& l : tabela)
    if (nome == QLatin1String(l.nome))
      return l.pagina;
  return {44, 0, 0, 0};
}

PaginaGuia paginaDaGuia(const QString& nome, int resultado) {
  struct Linha {
    const char* nome;
    PaginaCertificado pagina;
    bool comestivel;
  };
  // Names that match no export stay: they are configuration values and end in the dispatch failure.
  static const Linha tabela[] = {
      {"ex_impressao_guia_transito_yastren_ulmar", {51, 136, 0, 0}, false},
      {"ex_impressao_guia_transito_gorvant", {57, 155, 8, 20}, false},
      {"ex_ImpressaoGuiaTransitoGorvantAmbrezo", {57, 155, 8, 20}, false},
      {"ex_impressao_guia_transito_gorvant_pentrova", {57, 155, 8, 20}, false},
      {kGuiaAmbrezo, {44, 136, 6, 20}, false},
      {"ex_impressao_guia_transito_derquino", {64, 160, 8, 17}, false},
      {"ex_impressao_guia_transito_pellaris", {51, 136, 6, 17}, false},
      {"ex_ImpressaoGuiaTransitoZenTaro", {48, 133, 6, 17}, false},
      {"ex_impressao_guia_transito_merquila", {64, 133, 8, 17}, false},
      {"ex_impressao_guia_transito_saventi_lorquema", {48, 136, 0, 0}, false},
      {"ex_impressao_guia_transito_malvotta", {44, 136, 6, 17}, true},
      {"ex_impressao_guia_transito_ostravia", {44, 136, 6, 17}, true},
  };
  for (const Linha& l : tabela)
    if (nome == QLatin1String(l.nome)) {
      PaginaGuia g{l.pagina, l.comestivel};
      if (nome == QLatin1String("ex_impressao_guia_transito_malvotta") && resultado != 0)
        g.pagina = {63, 140, 8, 17};
      return g;
    }
  return {{44, 136, 0, 0}, false};
}

namespace {

void aplicaPagina(printing::TRDprint& rd, const PaginaCertificado& p) {
  if (p.linhas)
    rd.TamanhoQteLinhas = p.linhas;
  if (p.colunas)
    rd.TamanhoQteColunas = p.colunas;
  if (p.lpp)
    rd.TamanhoQteLPP = p.lpp == 8 ? printing::TLinha::Oito : printing::TLinha::Seis;
  if (p.cpp)
    rd.FonteTamanhoPadrao = p.cpp == 20 ? printing::TSize::S20cpp : printing::TSize::S17cpp;
}

QString nomeConfigurado(const char* coluna) {
  return framework::RetornaConfig(QString::fromLatin1(coluna)).toString().trimmed();
}

}  // namespace

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner)
    : framework::TF_Print_Form(owner, QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao")),
      RDprint1(new printing::TRDprint) {
  setCaption(QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
  auto* grade = new QGridLayout(ClientArea);
  int linha = 0;
  auto rotulo = [&](const QString& nome, const QString& texto, QWidget* controle) {
    auto* l = new TLabel(this, ClientArea, nome, texto);
    grade->addWidget(l, linha, 0);
    grade->addWidget(controle, linha, 1);
    ++linha;
    return l;
  };
  rgTipoDocumento = new TRadioGroup(this, ClientArea, QStringLiteral("rgTipoDocumento"), QStringLiteral("Tipo Documento"));
  rgTipoDocumento->Columns = 2;
  rgTipoDocumento->setItems({QStringLiteral("Guia Trânsito"), QStringLiteral("Certificado Sanitário")});
  grade->addWidget(rgTipoDocumento, linha++, 0, 1, 2);
  edSerie = new TEdit(this, ClientArea, QStringLiteral("edSerie"));
  edSerie->setText(QStringLiteral("1"));
  rotulo(QStringLiteral("Label1"), QStringLiteral("Série"), edSerie);
  edGrau1 = new TEdit(this, ClientArea, QStringLiteral("edGrau1"));
  edGrau1->setText(QStringLiteral("0"));
  rotulo(QStringLiteral("Label2"), QStringLiteral("Graus"), edGrau1);
  edGrau2 = new TEdit(this, ClientArea, QStringLiteral("edGrau2"));
  edGrau2->setText(QStringLiteral("GRAUS"));
  grade->addWidget(edGrau2, linha - 1, 2);
  edVias = new framework::TNumEdit(this, ClientArea, QStringLiteral("edVias"));
  edVias->setDecimals(0);
  edVias->setAlignment(Qt::AlignRight);
  edVias->setValue(3);
  rotulo(QStringLiteral("Label3"), QStringLiteral("Vias"), edVias);
  AdrockDateTimeEdit3 = new TDateTimePicker(this, ClientArea, QStringLiteral("AdrockDateTimeEdit3"));
  AdrockDateTimeEdit3->setDisplayFormat(QStringLiteral("HH:mm"));
  AdrockDateTimeEdit3->setDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
  rotulo(QStringLiteral("Label4"), QStringLiteral("Hora Lacre"), AdrockDateTimeEdit3);
  edNumeroLacre = new TEdit(this, ClientArea, QStringLiteral("edNumeroLacre"));
  rotulo(QStringLiteral("Label5"), QStringLiteral("Número Lacre"), edNumeroLacre);
  edtEstabelecimentoOrigem = new TEdit(this, ClientArea, QStringLiteral("edtEstabelecimentoOrigem"));
  rotulo(QStringLiteral("Label6"), QStringLiteral("Estabelecimento de Origem"), edtEstabelecimentoOrigem);
  edMeioTransporte = new TEdit(this, ClientArea, QStringLiteral("edMeioTransporte"));
  rotulo(QStringLiteral("Label7"), QStringLiteral("Meio Transporte"), edMeioTransporte);
  edPlaca = new TEdit(this, ClientArea, QStringLiteral("edPlaca"));
  rotulo(QStringLiteral("Label8"), QStringLiteral("Placa"), edPlaca);
  for (TEdit* e : {edtEstabelecimentoOrigem, edMeioTransporte, edPlaca})
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
      if (t != t.toUpper())
        e->setText(t.toUpper());
    });
  Memo1 = new TMemo(this, ClientArea, QStringLiteral("Memo1"));
  Memo1->setFont(QFont(QStringLiteral("Courier New")));
  rotulo(QStringLiteral("Label9"), QStringLiteral("Observações"), Memo1);
  EdtSif = new TEdit(this, ClientArea, QStringLiteral("EdtSif"));
  LblSIF = rotulo(QStringLiteral("LblSIF"), QStringLiteral("SIF"), EdtSif);

  Q_Relatorio = framework::novaQuery(QString::fromUtf8(kRelatorio));
  Q_Verifica_Imprime_Dados = framework::novaQuery(QString::fromUtf8(kVerificaImprimeDados));
  Q_Parametro_Impressao = framework::novaQuery(QString::fromUtf8(kParametroImpressao));

  RDprint1->TamanhoQteLinhas = 44;
  RDprint1->TamanhoQteColunas = 142;
  RDprint1->TamanhoQteLPP = printing::TLinha::Seis;
  RDprint1->FonteTamanhoPadrao = printing::TSize::S17cpp;
  RDprint1->UsaGerenciadorImpr = true;
  RDprint1->OpcoesPreview.Preview = false;
  RDprint1->title = QStringLiteral("Certificado Sanitário");
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao() { delete RDprint1; }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::defineNota(double sequencialNotaSaida, double notaSaida, double codigoEmpresa) {
  sequencial_ = sequencialNotaSaida;
  nota_ = notaSaida;
  empresa_ = codigoEmpresa;
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::defineDocumento(const QString& nomeEmpresa, const QString& cidade) {
  nomeEmpresaDocumento_ = nomeEmpresa;
  cidadeDocumento_ = cidade;
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(TComponent* Sender) {
  framework::TF_Print_Form::FormShow(Sender);
  Q_Verifica_Imprime_Dados->close();
  Q_Verifica_Imprime_Dados->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa_);
  Q_Verifica_Imprime_Dados->open();

  Q_Parametro_Impressao->close();
  Q_Parametro_Impressao->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa_);
  Q_Parametro_Impressao->open();
  // No row of the company: the edits get empty texts.
  edSerie->setText(Q_Parametro_Impressao->fieldByName(QStringLiteral("SERIE")).asString());
  edGrau1->setText(Q_Parametro_Impressao->fieldByName(QStringLiteral("GRAUS")).asString());
  edVias->setText(Q_Parametro_Impressao->fieldByName(QStringLiteral("VIAS")).asString());
  const bool informaSif = !Q_Parametro_Impressao->eof() &&
                          Q_Parametro_Impressao->fieldByName(QStringLiteral("INFORMAR_NUMERO_SIF")).asFloat() == 1.0;
  EdtSif->setText(QString());
  EdtSif->setVisible(informaSif);
  LblSIF->setVisible(informaSif);
  if (informaSif) {
    // The SIF of the connection's company, not the invoice's.
    auto q = framework::novaQuery(QString::fromUtf8(kSifDaEmpresa));
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(framework::RetornaEmpresa());
    q->open();
    if (!q->eof())
      EdtSif->setText(q->fieldByName(QStringLiteral("SIF")).asString());
  }
  Q_Parametro_Impressao->close();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick(TComponent* Sender) { B_VisualizaClick(Sender); }

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(TComponent* Sender) {
  if (rgTipoDocumento->ItemIndex() < 0) {
    MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // The Ambrezo guide's report text, looked at before the document type: certificates read it too,
  // and it stays for the form's life.
  if (!relatorioSaventi_ && nomeConfigurado("imprime_guia_transito") == QLatin1String(kGuiaAmbrezo)) {
    Q_Relatorio->close();
    Q_Relatorio->sql().setText(relatorioSaventi());
    relatorioSaventi_ = true;
  }
  Q_Relatorio->close();
  Q_Relatorio->paramByName(QStringLiteral("NOTA_SAIDA")).setValue(sequencial_);
  Q_Relatorio->open();
  if (Q_Relatorio->eof()) {
    MessageDlg(QStringLiteral("Não há produtos para imprimir!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  RDprint1->OpcoesPreview.Preview = Sender == B_Visualiza;
  if (rgTipoDocumento->ItemIndex() == 0) {
    RDprint1->TamanhoQteLinhas = 44;
    RDprint1->TamanhoQteColunas = 136;
    const QString nome = nomeConfigurado("imprime_guia_transito");
    PaginaGuia g = paginaDaGuia(nome);
    if (g.comestivel) {
      // Decided before the printer opens; the geometry may follow it.
      layout_comestivel = VerificaProdutoComestivelNaoComestivel();
      g = paginaDaGuia(nome, layout_comestivel);
    }
    aplicaPagina(*RDprint1, g.pagina);
    // Guides put a few texts outside the page (Ambrezo's year, Zentaro's end-of-list mark), and the
    // printer drops those. Certificates print every text, some past the printer's default width.
    RDprint1->skipOffPageTexts = true;
    RDprint1->Abrir();
    ExecutaImpressaoGuiaTransito();
    RDprint1->Fechar();
    return;
  }
  if (rgTipoDocumento->ItemIndex() != 1)
    return;
  aplicaPagina(*RDprint1, paginaDoCertificado(nomeConfigurado("imprime_certificado_inspecao")));
  RDprint1->skipOffPageTexts = false;
  RDprint1->Abrir();
  ExecutaImpressaoCertificado();
  RDprint1->Fechar();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoCertificado() {
  TComponent* formulario = this;  // the layouts reach the form through the address of its variable
  framework::ExecutaImpressao<framework::PrintFamily::CertificadoSanitario>(
      framework::OrigemNomeLayout::configuracao(QStringLiteral("imprime_certificado_inspecao")),
      framework::FalhaImpressao::erro(QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!")),
      &formulario);
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoGuiaTransito() {
  TComponent* formulario = this;
  framework::ExecutaImpressao<framework::PrintFamily::GuiaTransito>(
      framework::OrigemNomeLayout::configuracao(QStringLiteral("imprime_guia_transito")),
      framework::FalhaImpressao::erro(QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!")), &formulario);
}

int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
  // Keyed by the invoice itself (its number alone may be another company's or series'); edible
  // first, so that a mix reads 1 every time.
  auto q = framework::novaQuery(sqlComestivel(QStringLiteral("/*PRG#8939*/")) + QStringLiteral("\n ORDER BY 1 DESC"));
  q->paramByName(QStringLiteral("NOTA_SAIDA")).setValue(nota_);
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(sequencial_);
  q->open();
  if (q->eof()) {
    MessageDlg(QStringLiteral("Não há produtos para imprimir!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  return int(q->fieldByName(QStringLiteral("COMESTIVEL")).asFloat());
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
  Consignatario_Fim = Q_Relatorio->fieldByName(QStringLiteral("CONSIGNATARIO")).asString();
  Destino_Fim = Q_Relatorio->fieldByName(QStringLiteral("DESTINO")).asString();
  if (!ChecouDiversos) {
    ImprimeDiversos = Consignatario_Fim != Consignatario_Ini && Destino_Fim != Destino_Ini;
    ChecouDiversos = true;
  }
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& texto) {
  QString r = texto;
  // The length trimmed of blanks and control characters (code 32 and below) at both ends.
  qsizetype inicio = 0, fim = texto.size();
  while (inicio < fim && texto.at(inicio).unicode() <= 32)
    ++inicio;
  while (fim > inicio && texto.at(fim - 1).unicode() <= 32)
    --fim;
  const int n = int(fim - inicio);
  for (int i = 0; i < n; ++i)
    if (r[i] == u'\r' || r[i] == u'\n')
      r[i] = u' ';
  return r;
}

void MostraCertificadoDaNota(double sequencialNotaSaida) {
  auto q = framework::novaQuery(QStringLiteral(
      "SELECT N.NOTA_SAIDA, N.CODIGO_EMPRESA, E.RAZAO_SOCIAL NOME_EMPRESA, E.CIDADE || ' - ' || E.UF CIDADE"
      "  FROM ZORDA_MAT.NOTA_SAIDA N, ZORDA_FIS.EMPRESA E"
      " WHERE E.CODIGO_EMPRESA (+) = N.CODIGO_EMPRESA AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"));
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(sequencialNotaSaida);
  q->open();
  auto* f = create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(TApplication::current());
  f->defineNota(sequencialNotaSaida, q->fieldByName(QStringLiteral("NOTA_SAIDA")).asFloat(),
                q->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  // The document's company, as the e-document manager's selected row names it.
  f->defineDocumento(q->fieldByName(QStringLiteral("NOME_EMPRESA")).asString(), q->fieldByName(QStringLiteral("CIDADE")).asString());
  showModalAndFree(f);
}

namespace {

// The printed demo invoice with edible products.
const ScreenRegistration registro({QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"),
                                   {QStringLiteral("SEQUENCIAL_NOTA_SAIDA")},
                                   {QStringLiteral("7401")},
                                   [](const QStringList& k) { MostraCertificadoDaNota(screenKeyNumber(k[0])); }});

}  // namespace

}  // namespace zorda::layouts::certificado
