#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "finance/receivables/U_GerarParcelasContasReceber.h"

#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/data/updatesql.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;
using zorda::data::DataSetState;

LibraryGlobal<TF_Titulo_Receber_Novo_Detalhe> F_Titulo_Receber_Novo_Detalhe;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// A refused check: the message, the focus back on the edit, the action aborted.
[[noreturn]] void recusaCampo(QWidget* edit, const QString& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  if (edit && edit->isVisible() && edit->isEnabled())
    edit->setFocus();
  Abort();
}

// The companies of which the title's company is a branch, and the company itself.
const char* const kEmpresaOuMatriz =
    " (%1 = :EMPRESA OR %1 IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

}  // namespace

CoresAprovacao coresAprovacao(const QString& situacao) {
  const QString s = situacao.trimmed().isEmpty() ? QStringLiteral("P") : situacao.trimmed();
  if (s == u"N")
    return {QColor(Qt::black), QColor(Qt::yellow), texto("Aprovação")};
  if (s == u"A")
    return {QColor(Qt::white), QColor(0, 158, 15), texto("Aprovação")};
  if (s == u"R")
    return {QColor(Qt::white), QColor(Qt::red), texto("Reprovação")};
  return {QColor(Qt::white), QColor(43, 120, 228), texto("Aprovação")};
}

TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TComponent* owner, zorda::data::DataSource* dsTitulo,
                                                               TF_Titulo_Receber_Novo* lista)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe")), ds_(dsTitulo), lista_(lista) {
  setCaption(texto("Detalhes do Título a Receber"));
  b_parcela = new TSpeedButton(this, ToolBar1, QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"));
  b_parcela->setToolTip(texto("Gera as parcelas do Título"));
  btnAprovacao = new TSpeedButton(this, ToolBar1, QStringLiteral("btnAprovacao"), texto("Enviar Aprovação"));
  ToolBar1->addControl(b_parcela);
  ToolBar1->addControl(btnAprovacao);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* cab = new QGridLayout;
  layout->addLayout(cab);
  int linha = 0;
  auto rotulo = [&](const char* nome, const char* t) { return new TLabel(this, ClientArea, QLatin1String(nome), texto(t)); };
  auto dbEdit = [&](const char* nome, const char* campo, const char* t) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(dsTitulo);
    e->setDataField(QLatin1String(campo));
    cab->addWidget(rotulo((QByteArray("lbl_") + nome).constData(), t), linha, 0);
    cab->addWidget(e, linha, 1);
    return e;
  };
  auto botao = [&](const char* nome) {
    auto* b = new TSpeedButton(this, ClientArea, QLatin1String(nome), QStringLiteral("..."));
    cab->addWidget(b, linha, 2);
    return b;
  };
  auto dbData = [&](const char* nome, const char* campo, const char* t) {
    auto* e = new TDBDateEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(dsTitulo);
    e->setDataField(QLatin1String(campo));
    cab->addWidget(rotulo((QByteArray("lbl_") + nome).constData(), t), linha, 0);
    cab->addWidget(e, linha, 1);
    ++linha;
    return e;
  };
  edLocal = dbEdit("edLocal", "CODIGO_EMPRESA_LOCAL", "Local"); b_Local = botao("b_Local"); ++linha;
  edEmpresa = dbEdit("edEmpresa", "CODIGO_EMPRESA", "Empresa"); b_empresa = botao("b_empresa"); ++linha;
  edEspecie = dbEdit("edEspecie", "CODIGO_ESPECIE", "Espécie"); B_Especie = botao("B_Especie"); ++linha;
  edNumero = dbEdit("edNumero", "NUMERO_TITULO", "Número"); ++linha;
  edCliente = dbEdit("edCliente", "CODIGO_CLIENTE", "Cliente"); b_cliente = botao("b_cliente"); ++linha;
  lblCNPJ = rotulo("lblCNPJ", ""); cab->addWidget(lblCNPJ, linha++, 1);
  edEmitente = dbEdit("edEmitente", "CODIGO_CLIENTE_EMITENTE", "Emitente"); b_emitente = botao("b_emitente"); ++linha;
  edAgente = dbEdit("edAgente", "CODIGO_REPRESENTANTE", "Agente"); b_representante = botao("b_representante"); ++linha;
  edEmpenho = dbEdit("edEmpenho", "CODIGO_EMPENHO", "Empenho"); b_empenho = botao("b_empenho"); ++linha;
  lblEmpenho = dynamic_cast<TLabel*>(cab->itemAtPosition(linha - 1, 0)->widget());
  edObjetoCusto = dbEdit("edObjetoCusto", "CODIGO_OBJETO_CUSTO", "Objeto Custo"); b_objeto_custo = botao("b_objeto_custo");
  lblObjetoCusto = dynamic_cast<TLabel*>(cab->itemAtPosition(linha, 0)->widget()); ++linha;
  edEspecieCobranca = dbEdit("edEspecieCobranca", "ID_ESPECIE_COBRANCA", "Espécie Cobrança"); b_Especie_Cobranca = botao("b_Especie_Cobranca"); ++linha;
  edBanco = dbEdit("edBanco", "CODIGO_BANCO", "Banco"); b_banco = botao("b_banco"); ++linha;
  edContaCorrente = dbEdit("edContaCorrente", "NUMERO_CONTA", "Conta Corrente"); b_conta_corrente = botao("b_conta_corrente"); ++linha;
  edCedente = dbEdit("edCedente", "CODIGO_CEDENTE", "Cedente"); btnCedente = botao("btnCedente"); ++linha;
  edMoeda = dbEdit("edMoeda", "CODIGO_INDICE", "Moeda"); b_indice = botao("b_indice"); ++linha;
  edValor = dbEdit("edValor", "VALOR", "Valor"); ++linha;
  edMulta = dbEdit("edMulta", "MULTA", "Multa"); ++linha;
  edMora = dbEdit("edMora", "MORA_DIARIA", "Mora Diária"); ++linha;
  edDesconto = dbEdit("edDesconto", "DESCONTO", "Desconto"); ++linha;
  edDespesas = dbEdit("edDespesas", "DESPESAS", "Despesas"); ++linha;
  edEmissao = dbData("edEmissao", "DATA_EMISSAO", "Emissão");
  lblEmissao = dynamic_cast<TLabel*>(cab->itemAtPosition(linha - 1, 0)->widget());
  edVencimentoOriginal = dbData("edVencimentoOriginal", "DATA_VENCIMENTO_ORIGINAL", "Vencimento Original");
  edVencimento = dbData("edVencimento", "DATA_VENCIMENTO", "Vencimento");
  edDataDesconto = dbData("edDataDesconto", "DATA_DESCONTO", "%  até");
  // Each lookup code shows the name of what it points at beside its button.
  const struct {
    TDBEdit* edit;
    const char* coluna;
  } descricoes[] = {{edLocal, "RAZAO_SOCIAL_EMPRESA_ORIGEM"}, {edEmpresa, "RAZAO_SOCIAL_EMPRESA"},
                    {edEspecie, "DESCRICAO_ESPECIE_TITULO"},   {edCliente, "RAZAO_SOCIAL_CLIENTE"},
                    {edEmitente, "EMITENTE"},                  {edAgente, "RAZAO_SOCIAL_REPRESENTANTE"},
                    {edEmpenho, "DESCRICAO_EMPENHO"},          {edEspecieCobranca, "DESCRICAO_ESPECIE_COBRANCA"},
                    {edBanco, "NOME_BANCO"},                   {edContaCorrente, "NOME_CONTA_CORRENTE"},
                    {edCedente, "RAZAO_SOCIAL_CEDENTE"},       {edMoeda, "DESCRICAO_INDICE"}};
  for (const auto& d : descricoes) {
    auto* t = new TDBText(this, ClientArea, QStringLiteral("DBText_") + QLatin1String(d.coluna));
    t->setDataSource(dsTitulo);
    t->setDataField(QLatin1String(d.coluna));
    int r = 0, c = 0, rs = 0, cs = 0;
    cab->getItemPosition(cab->indexOf(d.edit), &r, &c, &rs, &cs);
    cab->addWidget(t, r, 3);
  }
  cab->setColumnStretch(3, 1);
  lblCifraValor = new TDBText(this, ClientArea, QStringLiteral("lblCifraValor"));
  lblCifraValor->setDataSource(dsTitulo);
  lblCifraValor->setDataField(QStringLiteral("CIFRA_MOEDA_NACIONAL"));
  {
    int r = 0, c = 0, rs = 0, cs = 0;
    cab->getItemPosition(cab->indexOf(edValor), &r, &c, &rs, &cs);
    cab->addWidget(lblCifraValor, r, 2);
  }
  lblDocumentoOrigem = rotulo("lblDocumentoOrigem", "Documento Origem");
  edDocumentoOrigem = new TEdit(this, ClientArea, QStringLiteral("edDocumentoOrigem"));
  edDocumentoOrigem->setReadOnly(true);
  cab->addWidget(lblDocumentoOrigem, linha, 0);
  cab->addWidget(edDocumentoOrigem, linha++, 1);
  for (QWidget* w : std::initializer_list<QWidget*>{edObjetoCusto, b_objeto_custo, lblObjetoCusto})
    w->setVisible(false);
  RG_Origem = new TDBRadioGroup(this, ClientArea, QStringLiteral("RG_Origem"), QStringLiteral("Origem"));
  RG_Origem->setDataSource(dsTitulo);
  RG_Origem->setDataField(QStringLiteral("ORIGEM"));
  layout->addWidget(RG_Origem);
  pnlCorrespondente = new TPanel(this, ClientArea, QStringLiteral("pnlCorrespondente"));
  layout->addWidget(pnlCorrespondente);
  pnlSituacao = new TPanel(this, ClientArea, QStringLiteral("pnlSituacao"));
  auto* sit = new QVBoxLayout(pnlSituacao);
  lblSituacao = new TLabel(this, pnlSituacao, QStringLiteral("lblSituacao"), texto("Aprovação"));
  DBTextSituacao = new TDBText(this, pnlSituacao, QStringLiteral("DBTextSituacao"));
  DBTextSituacao->setDataSource(dsTitulo);
  DBTextSituacao->setDataField(QStringLiteral("DESCRICAO_SITUACAO_APROVACAO"));
  sit->addWidget(lblSituacao);
  sit->addWidget(DBTextSituacao);
  layout->addWidget(pnlSituacao);
  // The tabs below the header: "Documento" with its panels and "Lucros e Perdas".
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1);
  tsDocumento = new TTabSheet(this, PageControl1, QStringLiteral("tsDocumento"), QStringLiteral("Documento"));
  auto* doc = new QGridLayout(tsDocumento);
  auto dbTexto = [&](QWidget* pai, const char* nome, const char* coluna) {
    auto* t = new TDBText(this, pai, QLatin1String(nome));
    t->setDataSource(dsTitulo);
    t->setDataField(QLatin1String(coluna));
    return t;
  };
  doc->addWidget(new TLabel(this, tsDocumento, QStringLiteral("lblValorAtualizado"), texto("Valor Atualizado")), 0, 0);
  DBTextValorAtualizado = dbTexto(tsDocumento, "DBTextValorAtualizado", "VALOR_ATUALIZADO");
  doc->addWidget(DBTextValorAtualizado, 0, 1);
  lblCifraAtualizado = dbTexto(tsDocumento, "lblCifraAtualizado", "CIFRA_MOEDA_NACIONAL");
  doc->addWidget(lblCifraAtualizado, 0, 2);
  pnlCotacaoDia = new TPanel(this, tsDocumento, QStringLiteral("pnlCotacaoDia"));
  auto* cot = new QHBoxLayout(pnlCotacaoDia);
  cot->addWidget(new TLabel(this, pnlCotacaoDia, QStringLiteral("lblCotacaoDia"), texto("Cotação Dia")));
  DBTextCotacaoDia = dbTexto(pnlCotacaoDia, "DBTextCotacaoDia", "COTACAO_DIA");
  cot->addWidget(DBTextCotacaoDia);
  doc->addWidget(pnlCotacaoDia, 1, 0, 1, 3);
  pnlNotaEntrada = new TPanel(this, tsDocumento, QStringLiteral("pnlNotaEntrada"));
  auto* ent = new QHBoxLayout(pnlNotaEntrada);
  ent->addWidget(new TLabel(this, pnlNotaEntrada, QStringLiteral("lblNotaEntrada"), QStringLiteral("Nota Entrada")));
  DBTextNotaEntrada = dbTexto(pnlNotaEntrada, "DBTextNotaEntrada", "NOTA_ENTRADA");
  ent->addWidget(DBTextNotaEntrada);
  ent->addWidget(new TLabel(this, pnlNotaEntrada, QStringLiteral("lblEspecieEntrada"), texto("Espécie")));
  DBTextEspecieEntrada = dbTexto(pnlNotaEntrada, "DBTextEspecieEntrada", "ESPECIE");
  ent->addWidget(DBTextEspecieEntrada);
  ent->addWidget(new TLabel(this, pnlNotaEntrada, QStringLiteral("lblSerieEntrada"), texto("Série")));
  DBTextSerieEntrada = dbTexto(pnlNotaEntrada, "DBTextSerieEntrada", "SERIE");
  ent->addWidget(DBTextSerieEntrada);
  doc->addWidget(pnlNotaEntrada, 2, 0, 1, 3);
  tsLucrosPerdas = new TTabSheet(this, PageControl1, QStringLiteral("tsLucrosPerdas"), QStringLiteral("Lucros e Perdas"));
  auto* lp = new QGridLayout(tsLucrosPerdas);
  lp->addWidget(new TLabel(this, tsLucrosPerdas, QStringLiteral("lblDataLucroPerda"), QStringLiteral("Data")), 0, 0);
  edDataLucroPerda = new TDBDateEdit(this, tsLucrosPerdas, QStringLiteral("edDataLucroPerda"));
  edDataLucroPerda->setDataSource(dsTitulo);
  edDataLucroPerda->setDataField(QStringLiteral("DATA_LUCRO_PERDA"));
  lp->addWidget(edDataLucroPerda, 0, 1);
  lp->addWidget(new TLabel(this, tsLucrosPerdas, QStringLiteral("lblIndiceLucroPerda"), texto("Índice")), 1, 0);
  cbIndiceLucroPerda = new TDBLookupComboBox(this, tsLucrosPerdas, QStringLiteral("cbIndiceLucroPerda"));
  cbIndiceLucroPerda->setDataSource(dsTitulo);
  cbIndiceLucroPerda->setDataField(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"));
  cbIndiceLucroPerda->KeyField = QStringLiteral("CODIGO_INDICE");
  cbIndiceLucroPerda->ListField = QStringLiteral("DESCRICAO");
  lp->addWidget(cbIndiceLucroPerda, 1, 1);
  lp->addWidget(new TLabel(this, tsLucrosPerdas, QStringLiteral("lblValorLucroPerda"), QStringLiteral("Valor")), 2, 0);
  edValorLucroPerda = new TDBEdit(this, tsLucrosPerdas, QStringLiteral("edValorLucroPerda"));
  edValorLucroPerda->setDataSource(dsTitulo);
  edValorLucroPerda->setDataField(QStringLiteral("VALOR_LUCRO_PERDA"));
  lp->addWidget(edValorLucroPerda, 2, 1);
  criaAbas();
  criaAbaBoleto();
  criaAbaInstrucoes();
  criaAbaObservacoes();
  criaAbaComentarios();
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_DocumentoOrigem.setConnection(db);
  Q_DocumentoOrigem.sql().setText(QStringLiteral("SELECT NUMERO_DOCUMENTO FROM ZORDA_FIN.V_RELACIONAMENTO_TITULO_RECEB"
                                                 " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
  Q_IndiceLucroPerda.setConnection(db);
  Q_IndiceLucroPerda.sql().setText(QStringLiteral("SELECT CODIGO_INDICE, DESCRICAO FROM ZORDA_FIN.INDICE ORDER BY DESCRICAO"));
  FirstTabField = edLocal;

  using H = TF_Titulo_Receber_Novo_Detalhe;
  auto saida = [this](TDBEdit* e, void (H::*f)()) { e->OnExit = [this, f](TComponent*) { (this->*f)(); }; };
  saida(edCliente, &H::clienteExit);
  saida(edCedente, &H::cedenteExit);
  saida(edEmitente, &H::emitenteExit);
  saida(edAgente, &H::agenteExit);
  saida(edEmpenho, &H::empenhoExit);
  saida(edObjetoCusto, &H::objetoCustoExit);
  saida(edEspecie, &H::especieExit);
  saida(edEmpresa, &H::empresaExit);
  saida(edLocal, &H::localExit);
  saida(edBanco, &H::bancoExit);
  saida(edContaCorrente, &H::contaCorrenteExit);
  saida(edMoeda, &H::moedaExit);
  saida(edValor, &H::valorExit);
  saida(edEspecieCobranca, &H::especieCobrancaExit);
  saida(edDesconto, &H::descontoExit);
  cbIndiceLucroPerda->OnExit = [this](TComponent*) { indiceLucroPerdaExit(); };
  edBanco->OnEnter = [this](TComponent*) { bancoEnter(); };
  edContaCorrente->OnChange = [this](TComponent*) { contaCorrenteChange(); };
  edVencimentoOriginal->OnExit = [this](TComponent*) { vencimentoOriginalExit(); };
  btnAprovacao->OnClick = bindHandler<H>(this, &H::btnAprovacaoClick);
  // F3 presses the lookup button beside the edit while that button is enabled.
  for (auto [e, b] : std::initializer_list<std::pair<TDBEdit*, TSpeedButton*>>{
           {edLocal, b_Local}, {edEmpresa, b_empresa}, {edEspecie, B_Especie}, {edCliente, b_cliente},
           {edEmitente, b_emitente}, {edAgente, b_representante}, {edEmpenho, b_empenho}, {edObjetoCusto, b_objeto_custo},
           {edEspecieCobranca, b_Especie_Cobranca}, {edBanco, b_banco}, {edContaCorrente, b_conta_corrente}, {edMoeda, b_indice}})
    e->OnKeyDown = [b = b](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3 && b->isEnabled()) {
        key = 0;
        b->Click();
      }
    };
  // The cost objects: the active ones, or with the unified chart those of an account that has more than one.
  b_objeto_custo->OnClick = [this](TComponent*) {
    QString sql = texto("SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM ZORDA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1");
    ValoresPesquisa valores;
    if (plano_contas_unificado == 1) {
      const ContaContabil conta = verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());
      if (conta.possuiObjetoCusto > 1) {
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO C WHERE C.CODIGO_CONTA_CONTABIL = :CONTA"
                              " AND C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)");
        valores.emplace_back(QStringLiteral("CONTA"), conta.codigoContaContabil);
      }
    }
    const QVariant v = F_PesquisaGlobal5->Open(sql, valores, 2, 1, 3, pgWordSearch);
    if (v.isNull())
      return;
    if (!editando())
      MainTable->edit();
    campo("CODIGO_OBJETO_CUSTO").setValue(v);
    objetoCustoExit();
  };
  b_conta_corrente->OnClick = [this](TComponent*) {
    const QVariant conta = pesquisaContaCorrente(5);
    if (conta.isNull())
      return;
    if (!editando())
      MainTable->edit();
    auto c = consulta(QStringLiteral("SELECT NUMERO_CONTA, NOME FROM ZORDA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C"), {{"C", conta}});
    campo("SEQUENCIAL_CONTA_CORRENTE").setValue(conta);
    campo("NUMERO_CONTA").setValue(c->isEmpty() ? QVariant() : c->field(0).value());
    campo("NOME_CONTA_CORRENTE").setValue(c->isEmpty() ? QVariant() : c->field(1).value());
    PesquisarConta = false;
  };
  b_parcela->OnClick = bindHandler<H>(this, &H::b_parcelaClick);
  RG_Origem->OnClick = bindHandler<H>(this, &H::RG_OrigemClick);
  auto pesquisa = [this](TSpeedButton* b, const char* coluna, QString sql, int retorno, TDBEdit* e, void (H::*f)()) {
    b->OnClick = [this, coluna, sql, retorno, e, f](TComponent*) {
      const QVariant v = F_PesquisaGlobal2->Open(sql, retorno, 1, 1, pgWordSearch);
      if (v.isNull())
        return;
      if (!editando())
        MainTable->edit();
      campo(coluna).setValue(v);
      Q_UNUSED(e);
      (this->*f)();
    };
  };
  pesquisa(b_cliente, "CODIGO_CLIENTE",
           texto("SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\" FROM ZORDA_FIN.CLIENTE C, ZORDA_VEN.V_ENTIDADE V"
                 " WHERE V.ID_ENTIDADE = C.ID_ENTIDADE"),
           2, edCliente, &H::clienteExit);
  pesquisa(btnCedente, "CODIGO_CEDENTE",
           texto("SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\" FROM ZORDA_FIN.CLIENTE C, ZORDA_VEN.V_ENTIDADE V"
                 " WHERE V.ID_ENTIDADE = C.ID_ENTIDADE"),
           2, edCedente, &H::cedenteExit);
  // The assignor's lookup starts on its code.
  btnCedente->OnClick = [this, busca = btnCedente->OnClick](TComponent* sender) {
    if (edCedente->isEnabled() && !edCedente->isHidden())
      edCedente->setFocus();
    busca(sender);
  };
  pesquisa(b_emitente, "CODIGO_CLIENTE_EMITENTE",
           texto("SELECT C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\" FROM ZORDA_FIN.CLIENTE C, ZORDA_VEN.V_ENTIDADE V"
                 " WHERE V.ID_ENTIDADE = C.ID_ENTIDADE"),
           2, edEmitente, &H::emitenteExit);
  pesquisa(b_banco, "CODIGO_BANCO", texto("SELECT B.NOME \"Nome\", B.CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO B"), 2, edBanco, &H::bancoExit);
  const QString empresas = texto("SELECT E.RAZAO_SOCIAL \"Empresa\", E.CODIGO_EMPRESA \"Código\" FROM ZORDA_FIS.EMPRESA E"
                                 " WHERE ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1");
  pesquisa(b_empresa, "CODIGO_EMPRESA", empresas, 2, edEmpresa, &H::empresaExit);
  pesquisa(b_Local, "CODIGO_EMPRESA_LOCAL", empresas, 2, edLocal, &H::localExit);
  pesquisa(B_Especie, "CODIGO_ESPECIE",
           texto("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\" FROM ZORDA_FIN.ESPECIE_TITULO E ORDER BY E.DESCRICAO"), 2,
           edEspecie, &H::especieExit);
  pesquisa(b_indice, "CODIGO_INDICE", texto("SELECT I.DESCRICAO \"Descricao\", I.CODIGO_INDICE \"Código\" FROM ZORDA_FIN.INDICE I"), 2,
           edMoeda, &H::moedaExit);
  pesquisa(b_Especie_Cobranca, "ID_ESPECIE_COBRANCA",
           texto("SELECT E.ID_ESPECIE_COBRANCA \"Código\", E.DESCRICAO \"Descrição\" FROM ZORDA_FIN.ESPECIE_COBRANCA E"), 1, edEspecieCobranca,
           &H::especieCobrancaExit);
  // The agent and account lookups depend on the title: built when pressed, their values bound.
  auto pesquisaDoTitulo = [this](TSpeedButton* b, const char* coluna, std::function<std::pair<QString, ValoresPesquisa>()> monta,
                                 void (H::*f)()) {
    b->OnClick = [this, coluna, monta, f](TComponent*) {
      const auto [sql, valores] = monta();
      const QVariant v = F_PesquisaGlobal2->Open(sql, valores, 2, 1, 1, pgWordSearch);
      if (v.isNull())
        return;
      if (!editando())
        MainTable->edit();
      campo(coluna).setValue(v);
      (this->*f)();
    };
  };
  pesquisaDoTitulo(
      b_representante, "CODIGO_REPRESENTANTE",
      [this] {
        QString sql = texto("SELECT R.RAZAO_SOCIAL \"Razão Social\", R.CODIGO_REPRESENTANTE \"Código\" FROM ZORDA_FIN.REPRESENTANTE R,"
                            " ZORDA_VEN.V_ENTIDADE V WHERE V.ID_ENTIDADE = R.ID_ENTIDADE");
        ValoresPesquisa valores;
        if (RetornaConfig(QStringLiteral("FILTRA_AGENTE_TITULO_RECEBER")).toInt() == 1) {
          sql += QStringLiteral(" AND R.CODIGO_REPRESENTANTE IN (SELECT CR.CODIGO_REPRESENTANTE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE CR"
                                " WHERE CR.CODIGO_CLIENTE = :CLIENTE)");
          valores.emplace_back(QStringLiteral("CLIENTE"), campo("CODIGO_CLIENTE").value());
        }
        return std::pair{sql, valores};
      },
      &H::agenteExit);
  pesquisaDoTitulo(
      b_empenho, "CODIGO_EMPENHO",
      [this] {
        QString sql = texto("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ZORDA_GER.EMPENHO E, ZORDA_GER.GRUPO_EMPENHO G"
                            " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I') AND E.ATIVO = 1"
                            " AND E.TIPO_EMPENHO_FINANCEIRO = 1");
        ValoresPesquisa valores;
        if (plano_contas_unificado == 1) {
          sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CONTA = E.CODIGO_EMPENHO AND") +
                 QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("C.CODIGO_EMPRESA")) +
                 QStringLiteral(" AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)");
          valores.emplace_back(QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA").value());
        }
        return std::pair{sql + QStringLiteral(" ORDER BY 2"), valores};
      },
      &H::empenhoExit);
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe() { destroyComponents(); }

zorda::data::Field& TF_Titulo_Receber_Novo_Detalhe::campo(const char* nome) const { return MainTable->fieldByName(QLatin1String(nome)); }
bool TF_Titulo_Receber_Novo_Detalhe::inserindo() const { return MainTable && MainTable->state() == DataSetState::Insert; }
bool TF_Titulo_Receber_Novo_Detalhe::editando() const {
  return MainTable && (MainTable->state() == DataSetState::Insert || MainTable->state() == DataSetState::Edit);
}

void TF_Titulo_Receber_Novo_Detalhe::editavel(QWidget* w, bool sim) {
  if (auto* b = dynamic_cast<TSpeedButton*>(w)) {
    b->setEnabled(sim);
    return;
  }
  AjustaCampoEdicao(w, sim ? 1 : 0);
}

void TF_Titulo_Receber_Novo_Detalhe::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  QStringList itens{QStringLiteral("Diversos"), texto("Previsões"), QStringLiteral("Faturamento"), QStringLiteral("Contrato"),
                    QStringLiteral("Adiantamento")};
  QStringList valores{QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("A")};
  if (RetornaConfig(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1) {
    itens << QStringLiteral("Mensalidades");
    valores << QStringLiteral("M");
  }
  itens << texto("Conversão");
  valores << QStringLiteral("O");
  RG_Origem->Values = valores;
  RG_Origem->setItems(itens);
  ImpressaoBoletoPelaTelaTituloReceber = false;
  vErroHomologacao = false;
}

void TF_Titulo_Receber_Novo_Detalhe::abreParametro(const QVariant& empresa) {
  auto q = consulta(QStringLiteral("SELECT CODIGO_ESPECIE_COBRANCA, JUROS_MORA, OBRIG_APROV_RECEBER_MANUAIS, OBRIGATORIO_OBJETO_CUSTO"
                               " FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa"),
                {{"codigo_empresa", empresa}});
  obrigatorioObjetoCusto_ = !q->isEmpty() && q->field(3).asInteger() == 1;
  codigoEspecieCobrancaParametro_ = q->isEmpty() ? QString() : q->field(0).asString();
  obrigAprovacao_ = q->isEmpty() ? 0 : q->field(2).asInteger();
}

void TF_Titulo_Receber_Novo_Detalhe::FormShow(TComponent* Sender) {
  PesquisarConta = false;
  mora = 0;
  multa = 0;
  plano_contas_unificado = RetornaConfig(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
  nUtilizaEmpresaLocal = RetornaConfig(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt();
  lblEmpenho->setCaption(plano_contas_unificado == 1 ? texto("Conta Contábil") : QStringLiteral("Empenho"));
  Q_DocumentoOrigem.close();
  Q_DocumentoOrigem.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(campo("CHAVE").value());
  Q_DocumentoOrigem.open();
  edDocumentoOrigem->setText(Q_DocumentoOrigem.isEmpty() ? QString() : Q_DocumentoOrigem.field(0).asString());
  mostraDocumentoOrigem();
  abreParametro(campo("CODIGO_EMPRESA").value());
  lblEmissao->setCaption(codigoEspecieCobrancaParametro_ == u"0" ? QStringLiteral("Movimento") : texto("Emissão"));
  if (!ImpressaoBoletoPelaTelaTituloReceber)
    TF_DetailGrid2::FormShow(Sender);
  MainTable = &lista_->Q_Titulo_Receber;
  if (!inserindo() && plano_contas_unificado == 1)
    verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());
  pnlCorrespondente->setVisible(!campo("SEQ_CONTA_CORRESPONDENTE").isNull());
  lblCNPJ->setCaption(RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("CGC"), QStringLiteral("CODIGO_CLIENTE"), QString(),
                                   campo("CODIGO_CLIENTE").asString())
                          .toString());
  PageControl1->setActivePage(tsDocumento);
  abreHistorico();
  abreNegociacao();
  abreInstrucoes();
  abreObservacoes();
  PageControl1->setPageVisible(tsObservacao, RetornaConfig(QStringLiteral("CODIGO_COOPERATIVA")).toInt() > 0);
  abreComissoes();
  abreResumo();
  AjustaResumo();
  reabreBoletos();
  {
    const bool boleto = botoesBoletoHabilitados();
    for (TSpeedButton* b : {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
      b->setEnabled(boleto);
    RestringeBotoesBoleto();
  }
  if (!campo("CODIGO_EMPENHO").isNull())
    empenhoExit();
  bancoEnter();
  bancoExit();
  empresaExit();
  PageControl1->setPageVisible(tsLucrosPerdas, RetornaConfig(QStringLiteral("CONTROLA_LUCRO_PERDA")).toInt() == 1);
  if (!Q_IndiceLucroPerda.isActive())
    Q_IndiceLucroPerda.open();
  cbIndiceLucroPerda->setListSource(&DS_IndiceLucroPerda);
  travasInstrucao();
  if (campo("DESCONTO").asFloat() == 0)
    editavel(edDataDesconto, false);
  aplicaEdicao();
  if (campo("ORIGEM").asString() == u"D" && !campo("ID_ESPECIE_COBRANCA").isNull()) {
    const QString tipo = RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                                      QString(), campo("ID_ESPECIE_COBRANCA").asString())
                             .toString();
    const bool trava = tipo == u"CO" && campo("BANCO_CORRESPONDENTE").isNull();
    editavel(edBanco, !trava);
    b_banco->setEnabled(!trava);
  }
  gerou_parcela = 0;
  gerou_abatimento_integral = 0;
  if (RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C") {
    auto q = consulta(QStringLiteral("SELECT NUMERO_RECNO_DATAFLEX, DATA_INTEGRACAO, ORIGEM FROM ZORDA_FIN.TITULO_RECEBER"
                                 " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
                  {{"CHAVE", campo("CHAVE").value()}});
    if (!q->isEmpty() && (!q->field(0).asString().isEmpty() || (!q->field(1).isNull() && q->field(2).asString() == u"F")))
      editavel(edNumero, true);
  }
  if (campo("ORIGEM").asString() == u"D") {
    const bool emitente = RetornaConfig(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toInt() != 0;
    editavel(edEmitente, emitente);
    b_emitente->setEnabled(emitente);
  }
  const bool contaVisivel = RetornaConfig(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER")).toInt() == 1;
  edContaCorrente->setVisible(contaVisivel);
  b_conta_corrente->setVisible(contaVisivel);
  if (!inserindo() && !RetornaValor(QStringLiteral("ZORDA_FIN.ADIANTAMENTO_RESARCIMENTO"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                                    QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), campo("CHAVE").asString())
                          .isNull()) {
    editavel(edCliente, false);
    b_cliente->setEnabled(false);
  }
  {
    const QString indice = campo("CODIGO_INDICE").asString();
    pnlCotacaoDia->setVisible(!indice.isEmpty() && indice != RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toString());
  }
  old_banco = campo("CODIGO_BANCO").asFloat();
  old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").asFloat();
  // Origin items: a new title not of billing chooses between "Diversos" and "Previsões" only.
  const bool novoManual = campo("ORIGEM").asString() != u"F" && inserindo();
  for (int i = 0; i < RG_Origem->Items().size(); ++i)
    RG_Origem->setItemEnabled(i, novoManual && i <= 1);
  aplicaMoeda();
  {
    auto v = consulta(QStringLiteral("SELECT DESCONTO_ABATIMENTO_BOLETO, CODIGO_INSTRUCAO_CANCELAMENTO FROM ZORDA_VEN.PARAMETROS"
                                 " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                  {{"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value()}});
    descontoAbatimentoBoleto = v->isEmpty() ? 0 : v->field(0).asInteger();
    codigoInstrucaoCancelamento = v->isEmpty() ? QVariant() : v->field(1).value();
  }
  if (campo("SEQUENCIAL_ROMANEIO").asFloat() != 0) {
    for (QWidget* w : std::initializer_list<QWidget*>{edCliente, edLocal, edEmpresa})
      editavel(w, false);
    for (TSpeedButton* b : {b_cliente, b_Local, b_empresa})
      b->setEnabled(false);
    RG_Origem->setEnabled(false);
  }
  const bool emissao = lista_->habilitarDataEmissao(*MainTable);
  editavel(edEmissao, emissao);
  aplicaRegraAprovacao();
  if (campo("MANUAL").asInteger() == 1 && campo("ORIGEM").asString() == u"D" && campo("SITUACAO_APROVACAO").asString() != u"P")
    travaFaturamento();
}

void TF_Titulo_Receber_Novo_Detalhe::aplicaEdicao() {
  const bool replicacao = RetornaConfig(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
  const std::initializer_list<QWidget*> insercao = {edNumero, edCliente, edEmpenho, edObjetoCusto, edAgente, edEspecie, edEspecieCobranca,
                                                    edBanco, edEmpresa, edMoeda, edValor, edMulta, edMora, edDesconto, edDespesas,
                                                    edEmissao, edVencimentoOriginal, edVencimento};
  const std::initializer_list<TSpeedButton*> botoes = {b_cliente, b_empenho, b_banco, b_empresa, B_Especie, b_representante,
                                                       b_Especie_Cobranca, b_Local, b_emitente, b_objeto_custo, b_conta_corrente, b_indice};
  auto empresaPorReplicacao = [&] {
    editavel(edEmpresa, !replicacao);
    b_empresa->setEnabled(!replicacao);
  };
  if (inserindo()) {
    for (QWidget* w : insercao)
      editavel(w, true);
    for (TSpeedButton* b : botoes)
      b->setEnabled(true);
    return;
  }
  const QString origem = campo("ORIGEM").asString();
  if (origem == u"F" || origem == u"M") {
    travaFaturamento();
    return;
  }
  if (origem == u"P") {
    for (QWidget* w : std::initializer_list<QWidget*>{edEspecie, edNumero, edAgente, edEmpenho, edObjetoCusto, edMoeda, edValor, edMora,
                                                      edEspecieCobranca, edEmissao, edVencimentoOriginal, edVencimento})
      editavel(w, true);
    for (TSpeedButton* b : {B_Especie, b_Especie_Cobranca, b_representante, b_empenho, b_indice, b_objeto_custo})
      b->setEnabled(true);
    editavel(edCliente, false);
    b_cliente->setEnabled(false);
    empresaPorReplicacao();
    return;
  }
  auto f = consulta(QStringLiteral("SELECT ALTERAR_TITULO FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO"),
                {{"USUARIO", RetornaUsuario().trimmed()}});
  if (!f->isEmpty() && f->field(0).asString().trimmed() == u"1") {
    for (QWidget* w : insercao)
      editavel(w, true);
    for (TSpeedButton* b : botoes)
      b->setEnabled(true);
    empresaPorReplicacao();
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{edNumero, edAgente, edCliente, edEmpenho, edObjetoCusto, edMoeda, edValor, edMora,
                                                    edEspecieCobranca, edEmissao, edVencimentoOriginal, edVencimento})
    editavel(w, false);
  for (TSpeedButton* b : {b_Especie_Cobranca, b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo})
    b->setEnabled(false);
  empresaPorReplicacao();
}

void TF_Titulo_Receber_Novo_Detalhe::travaFaturamento() {
  const bool replicacao = RetornaConfig(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1;
  editavel(edBanco, true);
  b_banco->setEnabled(true);
  editavel(edEmpresa, !replicacao);
  b_empresa->setEnabled(!replicacao);
  for (QWidget* w : std::initializer_list<QWidget*>{edNumero, edAgente, edCliente, edEmpenho, edObjetoCusto, edEmissao, edVencimentoOriginal,
                                                    edVencimento, edMoeda})
    editavel(w, false);
  for (TSpeedButton* b : {b_representante, b_cliente, b_empenho, b_indice, b_objeto_custo})
    b->setEnabled(false);
  editavel(edValor, lista_->faturamentoNotaSaida);
  if (codigoEspecieCobrancaParametro_ == u"0") {
    const bool importado = campo("ORIGEM").asString() == u"F" && !campo("DATA_INTEGRACAO").isNull() &&
                           !campo("NUMERO_RECNO_DATAFLEX").asString().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{edCliente, edAgente, edEspecieCobranca, edMora})
      editavel(w, importado);
    for (TSpeedButton* b : {b_cliente, b_representante, b_Especie_Cobranca})
      b->setEnabled(importado);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::abreEdicao() {
  for (QWidget* w : std::initializer_list<QWidget*>{edNumero, edCliente, edEmpenho, edObjetoCusto, edAgente, edEspecie, edEspecieCobranca,
                                                    edBanco, edEmpresa, edMoeda, edValor, edMulta, edMora, edDesconto, edDespesas, edEmissao,
                                                    edVencimentoOriginal, edVencimento})
    editavel(w, true);
  for (TSpeedButton* b : {b_cliente, b_empenho, b_banco, b_empresa, B_Especie, b_representante, b_Especie_Cobranca, b_Local, b_emitente,
                          b_objeto_custo, b_conta_corrente, b_indice})
    b->setEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe::aplicaRegraAprovacao() {
  const int item = RG_Origem->ItemIndex();
  const bool mostra = obrigAprovacao_ == 1 && campo("MANUAL").asInteger() == 1 && item == 0;
  btnAprovacao->setVisible(mostra);
  pnlSituacao->setVisible(mostra);
  if (!mostra)
    return;
  const QString situacao = campo("SITUACAO_APROVACAO").asString();
  if (situacao == u"P") {
    btnAprovacao->setCaption(texto("Enviar Aprovação"));
    btnAprovacao->setToolTip(texto("Enviar Título para Aprovação"));
  } else {
    btnAprovacao->setCaption(texto("Retornar Edição"));
    btnAprovacao->setToolTip(texto("Retornar Enviar Título Edição"));
  }
  const CoresAprovacao c = coresAprovacao(situacao);
  lblSituacao->setCaption(c.rotulo);
  pnlSituacao->setColor(c.fundo);
  QPalette p = DBTextSituacao->palette();
  p.setColor(QPalette::WindowText, c.texto);
  DBTextSituacao->setPalette(p);
  lblSituacao->setPalette(p);
}

void TF_Titulo_Receber_Novo_Detalhe::btnAprovacaoClick(TComponent*) {
  if (editando()) {
    if (!lista_->modoDevolucao() && RegistroAlterado(MainTable))
      Grava();
    if (!editando())
      MainTable->edit();
  }
  if (!campo("DATA_BAIXA").isNull()) {
    MessageDlg(texto("Operação não permitida! O Título já foi baixado."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  const QString situacao = campo("SITUACAO_APROVACAO").asString();
  if (situacao == u"N") {
    MessageDlg(texto("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de Aprovação para Reabrir e"
                     " realizar novas alterações!."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  const bool envia = btnAprovacao->Caption() == texto("Enviar Aprovação");
  const QString pergunta = situacao == u"A" ? texto("Título a Receber já Aprovado! Deseja Deseja remover a aprovação?")
                                            : texto("Deseja ") + (envia ? texto("Enviar para Aprovação") : texto("Retornar para Edição")) +
                                                  texto(" o Título à Receber?");
  if (MessageDlg(pergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  const QString nova = envia ? QStringLiteral("N") : QStringLiteral("P");
  try {
    // The change is committed at once, but never inside the goods-return wizard's transaction.
    auto q = novaQuery(lista_->modoDevolucao()
                           ? QStringLiteral("BEGIN UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :SITUACAO, DATA_APROVACAO = NULL,"
                                            " USUARIO_APROVACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE; END;")
                           : QStringLiteral("BEGIN UPDATE ZORDA_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = :SITUACAO, DATA_APROVACAO = NULL,"
                                            " USUARIO_APROVACAO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE; COMMIT; END;"));
    q->paramByName(QStringLiteral("SITUACAO")).setValue(nova);
    q->paramByName(QStringLiteral("CHAVE")).setValue(campo("CHAVE").value());
    q->execSql();
    // A title sent for approval takes its approval record along.
    if (envia)
      lista_->GeraRelatorio(campo("CHAVE").asFloat(), RetornaDataServidor().date(), 1);
    if (!editando())
      MainTable->edit();
    campo("SITUACAO_APROVACAO").setValue(nova);
    campo("DESCRICAO_SITUACAO_APROVACAO").setValue(envia ? texto("Aguardando Aprovação") : QStringLiteral("Pendente"));
    campo("USUARIO_APROVA").setValue(QVariant());
    campo("DATA_APROVA").setValue(QVariant());
    campo("SITUACAO_APROVA").setValue(nova);
    aplicaRegraAprovacao();
    if (envia)
      travaFaturamento();
    else
      abreEdicao();
  } catch (const std::exception& e) {
    MessageDlg(texto("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + QString::fromUtf8(e.what()), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(TComponent*) {
  if (campo("VALOR").isNull()) {
    MessageDlg(texto("Valor deve ser digitado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (edValor->isVisible() && edValor->isEnabled())
      edValor->setFocus();
    Abort();
  }
  if (!F_GerarParcelasContasReceber)
    F_GerarParcelasContasReceber = zorda::ui::create<TF_GerarParcelasContasReceber>(this);
  TF_GerarParcelasContasReceber* p = F_GerarParcelasContasReceber;
  p->devolucao = lista_->modoDevolucao();
  p->Edit1->setText(QStringLiteral("1"));
  p->AdrockRadioGroup1->setItemIndex(1);
  p->Label3->setCaption(campo("DATA_VENCIMENTO_ORIGINAL").asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")));
  p->Label7->setCaption(campo("VALOR").asCurrency().format(QStringLiteral("##,###,##0.00")));
  // The copy is the title as saved: saved first when it is still being typed.
  p->gravaTitulo = [this, p] {
    if (editando())
      Grava();
    p->chave = campo("CHAVE").asFloat();
    p->empresa = campo("CODIGO_EMPRESA").asFloat();
    p->especie = campo("SEQUENCIAL_ESPECIE_TITULO").asFloat();
    p->cliente = campo("CODIGO_CLIENTE").asFloat();
    p->emissao = campo("DATA_EMISSAO").asDateTime().date();
    p->numeroTitulo = campo("NUMERO_TITULO").asString();
    p->vencimentoOriginal = campo("DATA_VENCIMENTO_ORIGINAL").asDateTime().date();
  };
  const double atual = campo("CHAVE").asFloat();
  p->ShowModal();
  const double chave = p->v_new_sequencial != 0 ? p->v_new_sequencial : (p->chave != 0 ? p->chave : atual);
  if (p->chave == 0)
    return;  // nothing was saved or created: the title stays as it is
  lista_->abreTitulos(0, chave);
  if (!lista_->Q_Titulo_Receber.isEmpty() && !editando())
    MainTable->edit();
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(TComponent* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  lblCNPJ->setCaption(QString());
  b_parcela->setEnabled(true);
  mora = 0;
  multa = 0;
  editavel(edEmpresa, true);
  b_empresa->setEnabled(true);
  lista_->id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(TComponent* Sender) {
  ExecutaOnExit();
  gravaObservacoes();
  if (lista_->modoDevolucao()) {
    if (editando())
      MainTable->post();
    MainTable->applyUpdates();
    Close();
    return;
  }
  if (Q_Observacao.isActive())
    Q_Observacao.commitUpdates();
  TF_DetailGrid2::B_GravaClick(Sender);
  travasInstrucao();
}

void TF_Titulo_Receber_Novo_Detalhe::B_SairClick(TComponent* Sender) {
  if (lista_->modoDevolucao()) {
    Close();
    return;
  }
  TF_DetailGrid2::B_SairClick(Sender);
}

void TF_Titulo_Receber_Novo_Detalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  if (!lista_->modoDevolucao())
    TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == TCloseAction::caNone)
    return;
  if (gerou_abatimento_integral == 1)
    lista_->B_Pesquisa->Click();
  lista_->id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::FormActivate(TComponent* Sender) {
  TF_DetailGrid2::FormActivate(Sender);
  pnlNotaEntrada->setVisible(MainTable && !campo("NOTA_ENTRADA").isNull());
}

void TF_Titulo_Receber_Novo_Detalhe::mostraDocumentoOrigem() {
  const bool faturamento = RG_Origem->ItemIndex() >= 0 && RG_Origem->ItemIndex() < RG_Origem->Values.size() &&
                           RG_Origem->Values[RG_Origem->ItemIndex()] == u"F";
  lblDocumentoOrigem->setVisible(faturamento);
  edDocumentoOrigem->setVisible(faturamento);
}

void TF_Titulo_Receber_Novo_Detalhe::aplicaMoeda() {
  const bool estrangeira = campo("CODIGO_INDICE").asString() != RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toString();
  lblCifraValor->setVisible(estrangeira);
  lblCifraAtualizado->setVisible(estrangeira);
  const QString formato = campo("VALOR").displayFormat();
  for (const char* c : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
    if (auto* f = MainTable->findField(QLatin1String(c)))
      f->setDisplayFormat(formato);
}

void TF_Titulo_Receber_Novo_Detalhe::indiceLucroPerdaExit() {
  if (!editando() || campo("CODIGO_INDICE_LUCRO_PERDA").isNull())
    return;
  auto q = consulta(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:CHAVE) * ZORDA_FIN.VALOR_INDICE(:INDICE, :VENCIMENTO) FROM DUAL"),
                {{"CHAVE", campo("CHAVE").value()},
                 {"INDICE", campo("CODIGO_INDICE_LUCRO_PERDA").value()},
                 {"VENCIMENTO", campo("DATA_VENCIMENTO").value()}});
  campo("VALOR_LUCRO_PERDA").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
}

void TF_Titulo_Receber_Novo_Detalhe::RG_OrigemClick(TComponent*) {
  aplicaRegraAprovacao();
  mostraDocumentoOrigem();
  const int item = RG_Origem->ItemIndex();
  if (item == 1 && editando())
    campo("CODIGO_CLIENTE").setValue(QVariant());
  for (QWidget* w : std::initializer_list<QWidget*>{edCliente, edEmpenho, edBanco})
    editavel(w, true);
  for (TSpeedButton* b : {b_cliente, b_empenho, b_banco})
    b->setEnabled(true);
  const bool emitente = item <= 2 ? true : RetornaConfig(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toInt() != 0;
  editavel(edEmitente, item == 0 ? RetornaConfig(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toInt() != 0 : emitente);
  editavel(edContaCorrente, edBanco->isEnabled() && !edBanco->isReadOnly());
  b_conta_corrente->setEnabled(edContaCorrente->isEnabled() && !edContaCorrente->isReadOnly());
}

void TF_Titulo_Receber_Novo_Detalhe::travasInstrucao() {
  auto conta = [this](const char* tipo) {
    auto q = consulta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.INSTRUCAO_TITULO I, ZORDA_FIN.INSTRUCAO_COBRANCA C"
                                 " WHERE C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA AND I.SEQUENCIAL_TITULO_RECEBER = :CHAVE"
                                 " AND C.CAMPO_MODIFICACAO = :TIPO"),
                  {{"CHAVE", campo("CHAVE").value()}, {"TIPO", QLatin1String(tipo)}});
    return q->field(0).asInteger();
  };
  if (conta("T") > 0) {
    editavel(edDesconto, false);
    editavel(edDataDesconto, false);
  }
  if (conta("L") > 0) {
    editavel(edLocal, false);
    b_Local->setEnabled(false);
  }
}

// ---------------------------------------------------------------- field rules

void TF_Titulo_Receber_Novo_Detalhe::clienteExit() {
  if (edCliente->text().trimmed().isEmpty() || !editando())
    return;
  auto q = consulta(QStringLiteral("SELECT RAZAO_SOCIAL, ID_ENTIDADE, CGC FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                {{"C", campo("CODIGO_CLIENTE").value()}});
  campo("RAZAO_SOCIAL_CLIENTE").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  if (EntidadeAtiva(q->isEmpty() ? 0 : q->field(1).asFloat()) != 1)
    recusaCampo(edCliente, texto("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                TMsgDlgType::mtError);
  lblCNPJ->setCaption(q->isEmpty() ? QString() : q->field(2).asString());
  if (campo("CODIGO_CEDENTE").isNull() || campo("CODIGO_CEDENTE").asFloat() == 0) {
    campo("CODIGO_CEDENTE").setValue(campo("CODIGO_CLIENTE").value());
    cedenteExit();
  }
}

void TF_Titulo_Receber_Novo_Detalhe::cedenteExit() {
  if (campo("CODIGO_CEDENTE").isNull() || !editando())
    return;
  auto q = consulta(QStringLiteral("SELECT RAZAO_SOCIAL, ID_ENTIDADE FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                {{"C", campo("CODIGO_CEDENTE").value()}});
  campo("RAZAO_SOCIAL_CEDENTE").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  if (EntidadeAtiva(q->isEmpty() ? 0 : q->field(1).asFloat()) != 1)
    recusaCampo(edCedente, texto("Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                TMsgDlgType::mtError);
}

void TF_Titulo_Receber_Novo_Detalhe::emitenteExit() {
  if (!editando() || campo("CODIGO_CLIENTE_EMITENTE").isNull())
    return;
  auto q = consulta(QStringLiteral("SELECT RAZAO_SOCIAL, ID_ENTIDADE FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :C"),
                {{"C", campo("CODIGO_CLIENTE_EMITENTE").value()}});
  campo("EMITENTE").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  if (!q->isEmpty() && EntidadeAtiva(q->field(1).asFloat()) != 1)
    recusaCampo(edEmitente, texto("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                TMsgDlgType::mtError);
}

void TF_Titulo_Receber_Novo_Detalhe::agenteExit() {
  if (!editando() || campo("CODIGO_REPRESENTANTE").isNull())
    return;
  auto q = consulta(QStringLiteral("SELECT RAZAO_SOCIAL, ID_ENTIDADE FROM ZORDA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :C"),
                {{"C", campo("CODIGO_REPRESENTANTE").value()}});
  campo("RAZAO_SOCIAL_REPRESENTANTE").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  if (!q->isEmpty() && EntidadeAtiva(q->field(1).asFloat()) != 1)
    recusaCampo(edAgente, texto("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
                TMsgDlgType::mtError);
}

void TF_Titulo_Receber_Novo_Detalhe::empenhoExit() {
  if (!editando() || campo("CODIGO_EMPENHO").isNull())
    return;
  campo("DESCRICAO_EMPENHO").setValue(RetornaValor(QStringLiteral("ZORDA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                   QStringLiteral("CODIGO_EMPENHO"), QString(), campo("CODIGO_EMPENHO").asString()));
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(campo("CODIGO_EMPENHO").asFloat());
  if (plano_contas_unificado != 0) {
    auto q = consulta(QStringLiteral("SELECT ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL), E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO"
                                 " FROM ZORDA_GER.EMPENHO E, ZORDA_FIS.CONTA_CONTABIL C WHERE E.CODIGO_EMPENHO = :CONTA AND C.CONTA = E.CODIGO_EMPENHO"
                                 " AND") +
                      QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("C.CODIGO_EMPRESA")),
                  {{"CONTA", campo("CODIGO_EMPENHO").value()}, {"EMPRESA", campo("CODIGO_EMPRESA").value()}});
    if (!q->isEmpty() && q->field(0).asInteger() > 0)
      recusaCampo(edEmpenho,
                  texto("Não pode haver lançamentos para conta ") + edEmpenho->text() + texto(" porque ela não é do Ultimo Nível"),
                  TMsgDlgType::mtWarning);
    if (q->isEmpty() || q->field(1).asInteger() == 0)
      recusaCampo(edEmpenho, texto("Conta Contábil Desativada!!"), TMsgDlgType::mtWarning);
    if (q->field(2).asInteger() == 0)
      recusaCampo(edEmpenho, texto("Conta Contábil não ativada para Financeiro!!"), TMsgDlgType::mtWarning);
    return;
  }
  auto q = consulta(QStringLiteral("SELECT ATIVO, TIPO_EMPENHO_FINANCEIRO FROM ZORDA_GER.EMPENHO WHERE CODIGO_EMPENHO = :CONTA"),
                {{"CONTA", campo("CODIGO_EMPENHO").value()}});
  if (q->isEmpty() || q->field(0).asInteger() == 0)
    recusaCampo(edEmpenho, texto("Empenho Desativado!!"), TMsgDlgType::mtWarning);
  if (q->field(1).asInteger() == 0)
    recusaCampo(edEmpenho, texto("Empenho não ativado para Financeiro!!"), TMsgDlgType::mtWarning);
}

void TF_Titulo_Receber_Novo_Detalhe::objetoCustoExit() {
  if (!editando() || campo("CODIGO_OBJETO_CUSTO").isNull())
    return;
  auto q = consulta(QStringLiteral("SELECT DESCRICAO, ATIVO FROM ZORDA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :O"),
                {{"O", campo("CODIGO_OBJETO_CUSTO").value()}});
  campo("DESCRICAO_OBJETO_CUSTO").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  if (q->isEmpty() || q->field(1).asInteger() == 0)
    recusaCampo(edObjetoCusto, texto("Objeto de Custo Desativado!!"), TMsgDlgType::mtWarning);
}

void TF_Titulo_Receber_Novo_Detalhe::especieExit() {
  if (!editando())
    return;
  campo("DESCRICAO_ESPECIE_TITULO").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                                          QStringLiteral("CODIGO_ESPECIE"), QString(), campo("CODIGO_ESPECIE").asString()));
}

void TF_Titulo_Receber_Novo_Detalhe::empresaExit() {
  if (editando())
    campo("RAZAO_SOCIAL_EMPRESA").setValue(RetornaNomeEmpresa(campo("CODIGO_EMPRESA").asFloat()));
  abreParametro(campo("CODIGO_EMPRESA").value());
  if (obrigatorioObjetoCusto_)
    objetoCustoVisivel_ = true;
  for (QWidget* w : std::initializer_list<QWidget*>{edObjetoCusto, b_objeto_custo, lblObjetoCusto})
    w->setVisible(objetoCustoVisivel_);
}

void TF_Titulo_Receber_Novo_Detalhe::localExit() {
  if (!MainTable || !editando())
    return;
  campo("RAZAO_SOCIAL_EMPRESA_ORIGEM").setValue(RetornaNomeEmpresa(campo("CODIGO_EMPRESA_LOCAL").asFloat()));
}

void TF_Titulo_Receber_Novo_Detalhe::vencimentoOriginalExit() {
  if (!(inserindo() || gerou_parcela == 1))
    return;
  campo("DATA_VENCIMENTO").setValue(campo("DATA_VENCIMENTO_ORIGINAL").value());
  edVencimento->setEnabled(false);
  if (edMoeda->isVisible() && edMoeda->isEnabled())
    edMoeda->setFocus();
}

void TF_Titulo_Receber_Novo_Detalhe::descontoExit() {
  if (!editando())
    return;
  if (campo("DESCONTO").isNull())
    campo("DESCONTO").setValue(0);
  if (edDesconto->isEnabled() && campo("DESCONTO").asFloat() == 0) {
    campo("DATA_DESCONTO").setValue(QVariant());
    editavel(edDataDesconto, false);
  } else {
    editavel(edDataDesconto, true);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::bancoEnter() { OldCodBanco = campo("CODIGO_BANCO").asFloat(); }

void TF_Titulo_Receber_Novo_Detalhe::bancoExit() {
  NewCodBanco = campo("CODIGO_BANCO").asFloat();
  if (!editando() || campo("CODIGO_BANCO").isNull())
    return;
  campo("NOME_BANCO").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                            QString(), campo("CODIGO_BANCO").asString()));
  if (RetornaConfig(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER")).toInt() != 1 || NewCodBanco == OldCodBanco)
    return;
  QString sql = QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA FROM ZORDA_FIN.CONTA_CORRENTE CC, ZORDA_FIN.BANCO B"
                               " WHERE B.CODIGO_BANCO = :BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE");
  const bool local = nUtilizaEmpresaLocal == 1;
  if (local)
    sql += QStringLiteral(" AND") + QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("CC.CODIGO_EMPRESA"));
  auto q = novaQuery(sql);
  q->paramByName(QStringLiteral("BANCO")).setValue(campo("CODIGO_BANCO").value());
  if (local)
    q->paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
  q->open();
  if (!q->isEmpty() && !q->field(1).asString().isEmpty()) {
    campo("SEQUENCIAL_CONTA_CORRENTE").setValue(q->field(0).value());
    campo("NUMERO_CONTA").setValue(q->field(1).value());
  }
}

void TF_Titulo_Receber_Novo_Detalhe::contaCorrenteChange() {
  if (editando())
    PesquisarConta = true;
}

void TF_Titulo_Receber_Novo_Detalhe::contaCorrenteExit() {
  if (!PesquisarConta)
    return;
  PesquisarConta = false;
  auto limpa = [this] {
    campo("SEQUENCIAL_CONTA_CORRENTE").setValue(QVariant());
    campo("NUMERO_CONTA").setValue(QVariant());
    campo("NOME_CONTA_CORRENTE").setValue(QVariant());
  };
  try {
    if (campo("NUMERO_CONTA").asString().isEmpty()) {
      campo("SEQUENCIAL_CONTA_CORRENTE").setValue(QVariant());
      campo("NOME_CONTA_CORRENTE").setValue(QVariant());
      return;
    }
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONTA_CORRENTE CC, ZORDA_FIN.AGENCIA AG"
                                 " WHERE AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA AND AG.CODIGO_BANCO = :BANCO AND CC.NUMERO_CONTA = :NUMERO");
    const bool local = nUtilizaEmpresaLocal == 1;
    if (local)
      sql += QStringLiteral(" AND") + QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("CC.CODIGO_EMPRESA"));
    auto q = novaQuery(sql);
    q->paramByName(QStringLiteral("BANCO")).setValue(campo("CODIGO_BANCO").value());
    q->paramByName(QStringLiteral("NUMERO")).setValue(campo("NUMERO_CONTA").asString());
    if (local)
      q->paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA_LOCAL").value());
    q->open();
    if (q->field(0).asInteger() < 2) {
      auto c = consulta(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, NOME FROM ZORDA_FIN.CONTA_CORRENTE WHERE NUMERO_CONTA = :NUMERO"),
                    {{"NUMERO", campo("NUMERO_CONTA").asString()}});
      campo("SEQUENCIAL_CONTA_CORRENTE").setValue(c->isEmpty() ? QVariant() : c->field(0).value());
      campo("NOME_CONTA_CORRENTE").setValue(c->isEmpty() ? QVariant() : c->field(1).value());
      return;
    }
    MessageDlg(texto("Existem várias contas correntes com o número informado..") + u'\r' +
                   texto(" Informe a conta corrente desejada na pesquisa a seguir!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    const QVariant escolhida = pesquisaContaCorrente(5);
    campo("SEQUENCIAL_CONTA_CORRENTE").setValue(escolhida);
    if (escolhida.isNull()) {
      campo("NUMERO_CONTA").setValue(QVariant());
      campo("NOME_CONTA_CORRENTE").setValue(QVariant());
    } else {
      auto c = consulta(QStringLiteral("SELECT NUMERO_CONTA, NOME FROM ZORDA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C"),
                    {{"C", escolhida}});
      campo("NUMERO_CONTA").setValue(c->field(0).value());
      campo("NOME_CONTA_CORRENTE").setValue(c->field(1).value());
    }
  } catch (const EAbort&) {
    throw;
  } catch (...) {
    limpa();
  }
}

void TF_Titulo_Receber_Novo_Detalhe::moedaExit() {
  aplicaMoeda();
  if (!editando())
    return;
  campo("DESCRICAO_INDICE").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("CODIGO_INDICE"), QString(), campo("CODIGO_INDICE").asString()));
  const bool estrangeira = campo("CODIGO_INDICE").asString() != RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toString();
  if (estrangeira) {
    auto q = consulta(QStringLiteral("SELECT trunc(sysdate) || ' - R$ ' || TO_CHAR(zorda_fin.valor_indice(:codigo_indice,TRUNC(SYSDATE)),"
                                 "'FM9999D00000') FROM DUAL"),
                  {{"codigo_indice", campo("CODIGO_INDICE").value()}});
    campo("COTACAO_DIA").setValue(q->field(0).value());
  }
  pnlCotacaoDia->setVisible(estrangeira);
}

void TF_Titulo_Receber_Novo_Detalhe::valorExit() {
  if (inserindo()) {
    auto q = consulta(QStringLiteral("SELECT ZORDA_FIN.VALOR_INDICE(:I, TRUNC(SYSDATE)) FROM DUAL"), {{"I", campo("CODIGO_INDICE").value()}});
    const double taxa = q->isEmpty() || q->field(0).isNull() ? 1.0 : q->field(0).asFloat();
    const double valor = campo("VALOR").asFloat();
    // The value at the day's rate, the exact product of the two decimals.
    const double convertido = (ora::Exact::fromNumber(valor) * ora::Exact::fromNumber(taxa)).toDouble();
    if (campo("CODIGO_INDICE").asInteger() != 1) {
      campo("VALOR_ABERTO").setValue(convertido);
      campo("VALOR_TOTAL_CONVERTIDO").setValue(valor);
    }
    campo("VALOR_CONVERTIDO").setValue(convertido);
    campo("VALOR_ATUALIZADO").setValue(convertido);
    const auto [cambio, cotacaoHoje] = cotacao();
    campo("VALOR_CAMBIO").setValue(cambio);
    campo("COTACAO_HOJE").setValue(cotacaoHoje);
  }
  if (RG_Origem->ItemIndex() != 0 || !editando())
    return;
  const double valor = campo("VALOR").asFloat();
  // A percentage of the value, exact; the columns keep their places (2.01 at 0.5 % is 0.01005, kept
  // 0.0101 as daily interest; its binary product lay below the half).
  const auto porCento = [valor](double percentual) {
    return (ora::Exact::fromNumber(valor) * ora::Exact::fromNumber(percentual) * ora::Exact::fromUnits(1, 2))
        .toDouble();
  };
  if (mora != 0) {
    const bool metodoC = RetornaConfig(QStringLiteral("CALCULO_MORA")).toString().toUpper() == u"METODO_C";
    campo("MORA_DIARIA").setValue(metodoC ? mora : porCento(mora));
    edMora->setEnabled(false);
  } else {
    edMora->setEnabled(true);
  }
  if (multa != 0) {
    const bool metodoC = RetornaConfig(QStringLiteral("CALCULO_MULTA")).toString().toUpper() == u"METODO_C";
    campo("MULTA").setValue(metodoC ? porCento(multa) : multa);
    edMulta->setEnabled(false);
  } else {
    edMulta->setEnabled(true);
  }
}

void TF_Titulo_Receber_Novo_Detalhe::especieCobrancaExit() {
  if (!editando())
    return;
  aplicaEspecieCobranca();
  // The boleto buttons and the other tab rules follow the species just chosen.
  PageControl1Change(PageControl1);
}

void TF_Titulo_Receber_Novo_Detalhe::aplicaEspecieCobranca() {
  auto q = consulta(QStringLiteral("SELECT DESCRICAO, TIPO, CODIGO_BANCO, PERCENTUAL_MORA_DIARIA, MULTA FROM ZORDA_FIN.ESPECIE_COBRANCA"
                               " WHERE ID_ESPECIE_COBRANCA = :E"),
                {{"E", campo("ID_ESPECIE_COBRANCA").value()}});
  campo("DESCRICAO_ESPECIE_COBRANCA").setValue(campo("ID_ESPECIE_COBRANCA").isNull() ? QStringLiteral("< Todos >")
                                               : q->isEmpty()                         ? QVariant()
                                                                                      : q->field(0).value());
  if (RG_Origem->ItemIndex() != 0) {
    for (QWidget* w : std::initializer_list<QWidget*>{edBanco, b_banco, edMora, edMulta})
      w->setEnabled(true);
    return;
  }
  campo("SEQUENCIAL_CONTA_CORRENTE").setValue(QVariant());
  campo("NUMERO_CONTA").setValue(QVariant());
  campo("NOME_CONTA_CORRENTE").setValue(QVariant());
  if (q->isEmpty() || q->field(1).asString() != u"CO") {
    editavel(edBanco, true);
    b_banco->setEnabled(true);
    mora = 0;
    multa = 0;
    edMora->setEnabled(true);
    edMulta->setEnabled(true);
    return;
  }
  campo("CODIGO_BANCO").setValue(q->field(2).value());
  bancoExit();
  bancoEnter();
  editavel(edBanco, false);
  b_banco->setEnabled(false);
  mora = q->field(3).asFloat();
  multa = q->field(4).asFloat();
}

TF_Titulo_Receber_Novo_Detalhe::ContaContabil TF_Titulo_Receber_Novo_Detalhe::verifica_conta_contabil(double codigo_empenho) {
  ContaContabil r;
  auto q = consulta(QStringLiteral("SELECT C.POSSUI_CENTRO_CUSTO possui_centro_custo, C.CODIGO_CONTA_CONTABIL codigo_conta_contabil,"
                               " (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)"
                               " possui_objeto_custo,"
                               " (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O"
                               "   WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) objeto"
                               " FROM ZORDA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND") +
                    QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("C.CODIGO_EMPRESA")),
                {{"CONTA", codigo_empenho}, {"EMPRESA", campo("CODIGO_EMPRESA").value()}});
  if (!q->isEmpty()) {
    r.possuiCentroCusto = q->field(0).asInteger();
    r.codigoContaContabil = q->field(1).value();
    r.possuiObjetoCusto = q->field(2).asInteger();
  }
  if (!editando())
    MainTable->edit();
  if (r.possuiCentroCusto == 1 && r.possuiObjetoCusto == 1) {
    campo("CODIGO_OBJETO_CUSTO").setValue(q->field(3).value());
    campo("DESCRICAO_OBJETO_CUSTO").setValue(RetornaValor(QStringLiteral("ZORDA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                                          QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), q->field(3).asString()));
    editavel(edObjetoCusto, false);
    b_objeto_custo->setEnabled(false);
  } else if (r.possuiCentroCusto != 0) {
    editavel(edObjetoCusto, true);
    b_objeto_custo->setEnabled(true);
  } else {
    campo("CODIGO_OBJETO_CUSTO").setValue(QVariant());
    campo("DESCRICAO_OBJETO_CUSTO").setValue(QVariant());
    editavel(edObjetoCusto, false);
    b_objeto_custo->setEnabled(false);
  }
  return r;
}

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente() {
  new_banco = campo("CODIGO_BANCO").asFloat();
  new_conta = campo("SEQUENCIAL_CONTA_CORRENTE").asFloat();
  auto fim = [this] {
    old_banco = campo("CODIGO_BANCO").asFloat();
    old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").asFloat();
  };
  if (!campo("DATA_BAIXA").isNull()) {
    fim();
    return;
  }
  const bool temNumero = !campo("NUMERO_CONTA").asString().isEmpty();
  auto recusaConta = [this](const char* mensagem) {
    PesquisarConta = true;
    campo("SEQUENCIAL_CONTA_CORRENTE").setValue(QVariant());
    campo("NOME_CONTA_CORRENTE").setValue(QVariant());
    recusaCampo(edContaCorrente, texto(mensagem), TMsgDlgType::mtError);
  };
  if (temNumero && (old_conta != new_conta || old_banco != new_banco)) {
    auto q = consulta(QStringLiteral(
                      "SELECT CC.NOME, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.CODIGO_EMPRESA, NVL(B.BANCO_CORRESPONDENTE, 0),"
                      " CC.SEQ_CONTA_CORRESPONDENTE, COR.NUMERO_CONTA, AGC.CODIGO_BANCO, AG.CODIGO_BANCO, B.NOME"
                      " FROM ZORDA_FIN.CONTA_CORRENTE CC JOIN ZORDA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
                      " JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"
                      " LEFT JOIN ZORDA_FIN.CONTA_CORRENTE COR ON COR.SEQUENCIAL_CONTA_CORRENTE = CC.SEQ_CONTA_CORRESPONDENTE"
                      " LEFT JOIN ZORDA_FIN.AGENCIA AGC ON AGC.SEQUENCIAL_AGENCIA = COR.SEQUENCIAL_AGENCIA"
                      " WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND AG.CODIGO_BANCO = :BANCO"),
                  {{"CONTA", campo("SEQUENCIAL_CONTA_CORRENTE").value()}, {"BANCO", campo("CODIGO_BANCO").value()}});
    if (q->isEmpty())
      recusaConta("Conta corrente inválida ou não pertence ao banco informado!");
    if (nUtilizaEmpresaLocal == 1 && q->field(3).asFloat() != campo("CODIGO_EMPRESA_LOCAL").asFloat())
      recusaConta("A Conta Corrente informada pertence a outra empresa. Por favor verifique!");
    campo("NOME_CONTA_CORRENTE").setValue(q->field(0).value());
    if (q->field(4).asInteger() != 1 || q->field(5).asFloat() == 0) {
      campo("SEQUENCIAL_CONTA_CORRENTE").setValue(q->field(1).value());
      campo("SEQ_CONTA_CORRESPONDENTE").setValue(QVariant());
      campo("BANCO_CORRESPONDENTE").setValue(QVariant());
    } else {
      // The title moves to the correspondent account; the chosen one becomes its correspondent side.
      const QVariant escolhida = q->field(1).value(), numeroEscolhida = q->field(2).value(), bancoEscolhida = q->field(8).value();
      const QVariant nomeBancoEscolhida = q->field(9).value();
      campo("SEQUENCIAL_CONTA_CORRENTE").setValue(q->field(5).value());
      campo("CODIGO_BANCO").setValue(q->field(7).value());
      campo("NUMERO_CONTA").setValue(q->field(6).value());
      campo("NOME_CONTA_CORRENTE").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                                         QStringLiteral("NUMERO_CONTA"), QString(), q->field(6).asString()));
      campo("NOME_BANCO").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                                QString(), q->field(7).asString()));
      campo("SEQ_CONTA_CORRESPONDENTE").setValue(escolhida);
      campo("BANCO_CORRESPONDENTE").setValue(bancoEscolhida);
      campo("NUMERO_CONTA_CORRES").setValue(numeroEscolhida);
      campo("NOME_BANCO_CORRESPONDENTE").setValue(nomeBancoEscolhida);
      campo("NOME_CONTA_CORRES").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                                       QStringLiteral("NUMERO_CONTA"), QString(), numeroEscolhida.toString()));
    }
  } else if (!temNumero && old_conta != new_conta && !campo("BANCO_CORRESPONDENTE").isNull()) {
    // An inactive account is refused (ATIVA other than 'S').
    const QVariant ativa = RetornaValor(QStringLiteral("ZORDA_FIN.CONTA_CORRENTE"), QStringLiteral("ATIVA"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"),
                                        QString(), campo("SEQUENCIAL_CONTA_CORRENTE").asString());
    if (ativa.toString() != u"S") {
      PesquisarConta = true;
      campo("SEQUENCIAL_CONTA_CORRENTE").setValue(QVariant());
      recusaCampo(edContaCorrente, texto("Número da conta inválido! Verifique!"), TMsgDlgType::mtWarning);
    }
  }
  if (!temNumero)
    for (const char* c : {"SEQUENCIAL_CONTA_CORRENTE", "NOME_CONTA_CORRENTE", "NOME_BANCO_CORRESPONDENTE", "NOME_CONTA_CORRES",
                          "SEQ_CONTA_CORRESPONDENTE", "BANCO_CORRESPONDENTE", "NUMERO_CONTA_CORRES"})
      campo(c).setValue(QVariant());
  fim();
}

QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno) {
  QString sql = texto("SELECT CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", B.NOME \"Banco\", AG.NOME \"Agência\","
                      " CC.SEQUENCIAL_CONTA_CORRENTE \"ID\" FROM ZORDA_FIN.CONTA_CORRENTE CC, ZORDA_FIN.AGENCIA AG, ZORDA_FIN.BANCO B"
                      " WHERE AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = AG.CODIGO_BANCO AND AG.CODIGO_BANCO = :BANCO");
  ValoresPesquisa valores{{QStringLiteral("BANCO"), campo("CODIGO_BANCO").value()}};
  if (nUtilizaEmpresaLocal == 1) {
    sql += QStringLiteral(" AND") + QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("CC.CODIGO_EMPRESA"));
    valores.emplace_back(QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA_LOCAL").value());
  }
  return F_PesquisaGlobal2->Open(sql, valores, colunaRetorno, 2, 1, pgWordSearch);
}

bool TF_Titulo_Receber_Novo_Detalhe::BuscarDadosConta(double SEQUENCIAL_CONTA_CORRENTE) {
  auto q = consulta(QStringLiteral("SELECT CC.NOME, B.CODIGO_BANCO, B.NOME, AG.SEQUENCIAL_AGENCIA FROM ZORDA_FIN.CONTA_CORRENTE CC"
                               " JOIN ZORDA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
                               " JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :C"),
                {{"C", SEQUENCIAL_CONTA_CORRENTE}});
  if (q->isEmpty())
    return false;
  campo("NOME_CONTA_CORRENTE").setValue(q->field(0).value());
  return true;
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber() {
  zorda::data::Query& t = lista_->Q_Titulo_Receber;
  auto q = consulta(QStringLiteral("SELECT T.*, B.NOME NOME_BANCO, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE, BC.NOME NOME_BANCO_CORRESPONDENTE,"
                               " COR.NUMERO_CONTA NUMERO_CONTA_CORRES, COR.NOME NOME_CONTA_CORRES, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,"
                               " ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO"
                               " FROM ZORDA_FIN.TITULO_RECEBER T LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"
                               " LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
                               " LEFT JOIN ZORDA_FIN.BANCO BC ON BC.CODIGO_BANCO = T.BANCO_CORRESPONDENTE"
                               " LEFT JOIN ZORDA_FIN.CONTA_CORRENTE COR ON COR.SEQUENCIAL_CONTA_CORRENTE = T.SEQ_CONTA_CORRESPONDENTE"
                               " LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"
                               " WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
                {{"CHAVE", t.fieldByName(QStringLiteral("CHAVE")).value()}});
  if (q->isEmpty())
    return;
  // The re-read row is copied in and confirmed through a statement that writes no title column: the
  // modify statement gives way to the insert of the dummy row (43, 1), then comes back.
  LimpaClausulaIn(43);
  zorda::data::UpdateSql& upd = lista_->Upd_Titulo_Receber;
  const QString modifica = upd.modifySql().text();
  struct Restaura {
    zorda::data::UpdateSql& u;
    QString texto;
    ~Restaura() { u.modifySql().setText(texto); }
  } restaura{upd, modifica};
  if (t.state() == DataSetState::Browse)
    t.edit();
  upd.modifySql().setText(QStringLiteral("INSERT INTO zorda.clausula_in(chave, numero) VALUES (43,1)"));
  for (int i = 0; i < q->fieldCount(); ++i)
    if (zorda::data::Field* f = t.findField(q->field(i).fieldName()))
      f->setValue(q->field(i).value());
  lista_->vSelecao = true;  // the re-read row posts without the title rules
  try {
    t.post();
  } catch (...) {
    lista_->vSelecao = false;
    throw;
  }
  t.applyUpdates();
  t.commitUpdates();
  if (t.state() == DataSetState::Browse)
    t.edit();
}

}  // namespace zorda::finance::receivables
