// The trip and CT-e tabs of the manager: their entries and lists, how a load reaches the CT-e of its
// trips, the selection every CT-e action works on, the buttons by the last ticked CT-e's species,
// the re-marking after an action and the undoing of the billing of CT-e ("Desfazer Manifestação").
#include "edoc/U_eDoc.h"

#include "edoc/U_eDoc_CTe_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Verificacoes.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

namespace {
TButton* botaoCTe(TF_eDoc* f, QWidget* parent, QLayout* layout, const char* name, const char* caption) {
  auto* b = new TButton(f, parent, QString::fromLatin1(name), QString::fromUtf8(caption));
  layout->addWidget(b);
  return b;
}
TColumn selecao() {
  TColumn sel;
  sel.FieldName = QStringLiteral("SEL");
  sel.Title = QStringLiteral(" ");
  sel.CheckBox = true;
  sel.Width = 24;
  return sel;
}
TColumn oculta(const char* campo, const char* titulo) {
  TColumn c = readOnlyColumn(campo, titulo, 60);
  c.Visible = false;
  return c;
}
// A tick posted by code (select all, re-marking) is not the user's: the buttons stay as they are.
struct MarcandoLista {
  bool& flag;
  bool antes;
  explicit MarcandoLista(bool& f) : flag(f), antes(f) { flag = true; }
  ~MarcandoLista() { flag = antes; }
};
}  // namespace

void TF_eDoc::buildCTe() {
  Q_Viagem.name = QStringLiteral("Q_Viagem");
  Q_Viagem.sql().setText(sql::viagem());
  Q_Cte.name = QStringLiteral("Q_Cte");
  Q_Cte.sql().setText(sql::cte());
  Q_CTeSelecionado.name = QStringLiteral("Q_CTeSelecionado");
  Q_CTeSelecionado.sql().setText(sql::cteSelecionado());
  Q_VerificaFat_NFe_CTe.name = QStringLiteral("Q_VerificaFat_NFe_CTe");
  Q_VerificaFat_NFe_CTe.sql().setText(sql::verificaFatNFeCTe());
  // Ticking rows never writes to the database.
  Q_Viagem.setCachedUpdates(true);
  Q_Cte.setCachedUpdates(true);
  Q_Viagem.afterOpen = [this](zorda::data::DataSet& d) { Q_ViagemAfterOpen(d); };
  Q_Cte.afterOpen = [this](zorda::data::DataSet& d) { Q_CteAfterOpen(d); };
  Q_Viagem.afterScroll = [this](zorda::data::DataSet& d) { Q_ViagemAfterScroll(d); };
  Q_Romaneio.afterScroll = [this](zorda::data::DataSet& d) { Q_RomaneioAfterScroll(d); };
  Q_Viagem.afterPost = [this](zorda::data::DataSet&) {
    if (!marcandoListaCTe_)
      cxGridDBTViagemSelPropertiesEditValueChanged(cxGridDBTViagem);
  };
  Q_Cte.afterPost = [this](zorda::data::DataSet&) {
    if (!marcandoListaCTe_)
      cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(cxGridDBTCTeAvulso);
  };

  // Viagem: the CT-e of the trips, with "Desfazer Manifestação", "Observações" and "Averbar Seguro".
  {
    auto* layout = new QVBoxLayout(TabSheetViagem);
    cxGridDBTViagem = new TcxGridDBTableView(this, TabSheetViagem, QStringLiteral("cxGridDBTViagem"));
    cxGridDBTViagem->setColumns({selecao(), readOnlyColumn("MODELO_DOCUMENTO_FISCAL", "Mod", 35),
                                 readOnlyColumn("ESPECIE", "Esp", 35), readOnlyColumn("SERIE", "Série", 40),
                                 readOnlyColumn("NUMERO_DOCUMENTO", "Documento", 80), readOnlyColumn("ID_CTE_VIAGEM", "Viagem", 60),
                                 readOnlyColumn("SITUACAO", "Situação", 100), readOnlyColumn("MODO", "Modo", 100),
                                 readOnlyColumn("ID_CATEGORIA_CTE", "Cat", 35), readOnlyColumn("NUMERO_AVERBACAO", "Averbação", 120),
                                 readOnlyColumn("DESCRICAO_AVERBACAO", "Sit", 40),
                                 readOnlyColumn("DESTINATARIO_ID_ENTIDADE", "Destinatário", 70),
                                 readOnlyColumn("DESTINATARIO_RAZAO_SOCIAL", "Razão Social", 200),
                                 readOnlyColumn("DATA_EMISSAO", "Emissão", 80),
                                 readOnlyColumn("VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Total", 90),
                                 readOnlyColumn("USUARIO_CRIACAO", "Usuário Criação", 100), oculta("ID_CTE_VIAGEM", "ID"),
                                 oculta("ID_CTE", "ID_CTE"), readOnlyColumn("CHAVE_ACESSO", "Chave Acesso", 300)});
    cxGridDBTViagem->setMultiSelect(true);
    cxGridDBTViagem->setDataSource(&DS_Viagem);
    layout->addWidget(cxGridDBTViagem);
    auto* botoes = new QHBoxLayout;
    btnDesfazerFaturamentoCTe = botaoCTe(this, TabSheetViagem, botoes, "btnDesfazerFaturamentoCTe", "Desfazer Manifestação");
    btnAverbarSeguro = botaoCTe(this, TabSheetViagem, botoes, "btnAverbarSeguro", "Averbar Seguro");
    botoes->addStretch();
    layout->addLayout(botoes);
  }
  // CTe: the CT-e handed over one by one.
  {
    auto* layout = new QVBoxLayout(TabSheetCTe);
    cxGridDBTCTeAvulso = new TcxGridDBTableView(this, TabSheetCTe, QStringLiteral("cxGridDBTCTeAvulso"));
    cxGridDBTCTeAvulso->setColumns(
        {selecao(), readOnlyColumn("MODELO_DOCUMENTO_FISCAL", "Mod", 35), readOnlyColumn("ESPECIE", "Esp", 35),
         readOnlyColumn("SERIE", "Série", 40), readOnlyColumn("NUMERO_DOCUMENTO", "Documento", 80),
         readOnlyColumn("SITUACAO_NOTA", "Situação", 100), readOnlyColumn("MODO", "Modo", 100),
         readOnlyColumn("DESCRICAO_TIPO_CTE", "Tipo Cte", 110), readOnlyColumn("NUMERO_AVERBACAO", "Averbação", 120),
         readOnlyColumn("DESCRICAO_AVERBACAO", "Sit", 40), readOnlyColumn("DESTINATARIO_ID_ENTIDADE", "Destinatário", 70),
         readOnlyColumn("DESTINATARIO_RAZAO_SOCIAL", "Razão Social", 200), readOnlyColumn("DATA_EMISSAO", "Emissão", 80),
         readOnlyColumn("VALOR_PREST_SERVICO_TOTAL", "Valor Total", 90),
         readOnlyColumn("USUARIO_CRIACAO", "Usuário Criação", 100), oculta("ID_NOTA_FISCAL", "ID"), oculta("ID_CTE", "ID_CTE"),
         readOnlyColumn("CHAVE_ACESSO", "Chave Acesso", 300)});
    cxGridDBTCTeAvulso->setMultiSelect(true);
    cxGridDBTCTeAvulso->setDataSource(&DS_Cte);
    layout->addWidget(cxGridDBTCTeAvulso);
    auto* botoes = new QHBoxLayout;
    btnAverbarSeguroManual = botaoCTe(this, TabSheetCTe, botoes, "btnAverbarSeguroManual", "Averbar Seguro");
    botoes->addStretch();
    layout->addLayout(botoes);
  }
  btnDesfazerFaturamentoCTe->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnDesfazerFaturamentoCTeClick);
  for (TButton* b : {btnAverbarSeguro, btnAverbarSeguroManual})
    b->OnClick = bindHandler<TF_eDoc>(this, &TF_eDoc::btnAverbarSeguroClick);
}

bool TF_eDoc::viagemVisivel() const {
  return TabSheetViagem->TabVisible() && PageControl1->ActivePage() == TabSheetViagem;
}

bool TF_eDoc::exibindoCTe() const { return TabSheetCTe->TabVisible() || viagemVisivel(); }

void TF_eDoc::Q_ViagemAfterOpen(zorda::data::DataSet&) {
  for (const char* campo : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
    if (auto* f = Q_Viagem.findField(QString::fromLatin1(campo)))
      f->setDisplayFormat(QStringLiteral("#,0.00"));
}

void TF_eDoc::Q_CteAfterOpen(zorda::data::DataSet&) {
  for (const char* campo : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_PREST_SERVICO_TOTAL"})
    if (auto* f = Q_Cte.findField(QString::fromLatin1(campo)))
      f->setDisplayFormat(QStringLiteral("#,0.00"));
}

// ---------------------------------------------------------------- entries

void TF_eDoc::gerenciarViagem() {
  for (TTabSheet* t : {TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFe})
    t->setTabVisible(false);
  TabSheetViagem->setTabVisible(true);
  PageControl1->setActivePage(TabSheetViagem);
  btnExportaRomaneioExcel->setVisible(false);
  btnDesfazer->setVisible(false);
  Panel4->setVisible(true);
  btnDocumentos->setVisible(true);
  for (TButton* b : {BtnCertificados, btnTermoCompromisso, btnComprovante, btnObservacoesRomaneio})
    b->setVisible(false);
  btnObservacoesViagem->setVisible(true);
  LblDanfeDacte->setText(QStringLiteral("DACTE"));
  Q_Viagem.close();
  Q_Viagem.sql().setText(sql::viagem());
  Q_Viagem.open();
  if (Q_Viagem.isEmpty()) {
    MessageDlg(QStringLiteral("Nenhum documento eletrônico a ser gerenciado"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  Q_Viagem.first();
  abreParametros();
  configurarConexao(Q_Viagem.fieldByName(QStringLiteral("CNPJ")).asString());
  VerificaVencimentoCertificado(QStringLiteral("cte"));
  carregarMotivosContingencia();
  carregarModosCTe();
  v_sequencial_viagem_selecionada = Q_Viagem.fieldByName(QStringLiteral("ID_CTE_VIAGEM")).asInteger();
  atualizarMDFeViagem(0, v_sequencial_viagem_selecionada);
  ShowModal();
}

void TF_eDoc::gerenciarCTe() {
  TabSheetCTe->setTabVisible(true);
  PageControl1->setActivePage(TabSheetCTe);
  for (TTabSheet* t : {TabSheetMDFe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFe, TabSheetViagem})
    t->setTabVisible(false);
  btnExportaRomaneioExcel->setVisible(false);
  btnDesfazer->setVisible(false);
  Panel4->setVisible(true);
  btnDocumentos->setVisible(true);
  for (TButton* b : {BtnCertificados, btnTermoCompromisso, btnComprovante})
    b->setVisible(false);
  LblDanfeDacte->setText(QStringLiteral("DACTE"));
  Q_Cte.close();
  Q_Cte.open();
  if (Q_Cte.isEmpty()) {
    MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  Q_Cte.first();
  abreParametros();
  configurarConexao(Q_Cte.fieldByName(QStringLiteral("CNPJ")).asString());
  VerificaVencimentoCertificado(QStringLiteral("cte"));
  carregarMotivosContingencia();
  carregarModosCTe();
  ShowModal();
}

// ---------------------------------------------------------------- loads and trips

void TF_eDoc::atualizarMDFeViagem(int sequencial_romaneio, int id_cte_viagem) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_FIS.MDFE M\n"
      " WHERE (:SEQUENCIAL_ROMANEIO > 0 AND M.SEQUENCIAL_ROMANEIO IN\n"
      "          (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) FROM ZORDA_VEN.ROMANEIO R\n"
      "            WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "           UNION SELECT :SEQUENCIAL_ROMANEIO FROM DUAL))\n"
      "    OR (:ID_CTE_VIAGEM > 0 AND M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM)"));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencial_romaneio);
  q->paramByName(QStringLiteral("ID_CTE_VIAGEM")).setAsFloat(id_cte_viagem);
  q->open();
  if (q->field(0).asInteger() > 0)
    habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::habilitaEdoc_Nfe_Cte(int sequencial_romaneio) {
  Q_VerificaFat_NFe_CTe.close();
  Q_VerificaFat_NFe_CTe.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencial_romaneio);
  Q_VerificaFat_NFe_CTe.open();
  if (Q_VerificaFat_NFe_CTe.isEmpty()) {
    TabSheetViagem->setTabVisible(false);
    return;
  }
  v_id_viagem_romaneio = Q_VerificaFat_NFe_CTe.fieldByName(QStringLiteral("ID_CTE_VIAGEM")).asInteger();
  v_sequencial_romaneio_viagem = sequencial_romaneio;
  Q_Viagem.close();
  Q_Viagem.sql().setText(sql::viagemCteNfe());
  Q_Viagem.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencial_romaneio);
  Q_Viagem.open();
  TabSheetViagem->setTabVisible(!Q_Viagem.isEmpty());
}

void TF_eDoc::Q_RomaneioAfterScroll(zorda::data::DataSet&) {
  if (Q_Romaneio.isEmpty())
    return;
  const int romaneio = Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asInteger();
  if (romaneio == v_sequencial_romaneio_selecionado)
    return;
  v_sequencial_romaneio_selecionado = romaneio;
  habilitaEdoc_Nfe_Cte(romaneio);
  atualizarMDFeViagem(romaneio, 0);
}

void TF_eDoc::Q_ViagemAfterScroll(zorda::data::DataSet&) {
  if (TabSheetRomaneio->TabVisible() || Q_Viagem.isEmpty())
    return;
  const int viagem = Q_Viagem.fieldByName(QStringLiteral("ID_CTE_VIAGEM")).asInteger();
  if (viagem == v_sequencial_viagem_selecionada)
    return;
  v_sequencial_viagem_selecionada = viagem;
  atualizarMDFeViagem(0, viagem);
}

// ---------------------------------------------------------------- selection

zorda::data::Query& TF_eDoc::selecionarCTe() {
  LimpaClausulaIn(1);
  TCustomDBGrid* grid = TabSheetCTe->TabVisible() ? static_cast<TCustomDBGrid*>(cxGridDBTCTeAvulso)
                                                  : static_cast<TCustomDBGrid*>(cxGridDBTViagem);
  for (int row = 0; row < grid->rowCount(); ++row)
    if (grid->rowValue(row, QStringLiteral("SEL")).toInt() == 1)
      InsereClausulaIn(1, grid->rowValue(row, QStringLiteral("ID_CTE")));
  Q_CTeSelecionado.close();
  Q_CTeSelecionado.open();
  return Q_CTeSelecionado;
}

void TF_eDoc::habilitarBotoesSelecaoCTe() {
  zorda::data::Query& q = selecionarCTe();
  if (q.isEmpty()) {
    habilitarBotoes(false, false);
    return;
  }
  q.last();
  const QString especie = q.fieldByName(QStringLiteral("ESPECIE")).asString();
  if (especie == QLatin1String("CTe")) {
    habilitarBotoes(true, true);
  } else if (especie == QLatin1String("CT")) {
    habilitarBotoes(true, true);
    for (TButton* b : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza, btnDocumentos,
                       BtnCertificados})
      b->setEnabled(false);
    btnImprime->setEnabled(true);
    btnPreview->setEnabled(true);
    btnTermoCompromisso->setVisible(false);
  } else {
    habilitarBotoes(false, false);
  }
  if (q.fieldByName(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA")).asInteger() == 1)
    btnCancela->setEnabled(true);
}

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged(TComponent*) { habilitarBotoesSelecaoCTe(); }

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TComponent*) { habilitarBotoesSelecaoCTe(); }

void TF_eDoc::remarcarCTe(zorda::data::DataSet& processados) {
  std::vector<QVariant> ids;
  try {
    for (processados.first(); !processados.eof(); processados.next())
      ids.push_back(processados.fieldByName(QStringLiteral("ID_CTE")).value());
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clBlack);
    return;
  }
  remarcarCTe(ids);
}

void TF_eDoc::remarcarCTe(const std::vector<QVariant>& ids) {
  try {
    zorda::data::Query* lista = listaAtual();
    if (!lista)
      return;
    MarcandoLista marcando(marcandoListaCTe_);
    lista->close();
    lista->open();
    for (const QVariant& id : ids)
      if (lista->locate(QStringLiteral("ID_CTE"), id)) {
        lista->edit();
        lista->fieldByName(QStringLiteral("SEL")).setValue(1);
        lista->post();
      }
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clBlack);
  }
}

// ---------------------------------------------------------------- undoing the billing

void TF_eDoc::btnDesfazerFaturamentoCTeClick(TComponent*) {
  zorda::framework::PermiteFaturarCTe();
  zorda::data::Query& selecao = selecionarCTe();
  verificaSelecaoFaturamento(selecao);
  if (MessageDlg(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  habilitarBotoes(false, false);
  const bool romaneio = Q_VerificaFat_NFe_CTe.isActive() && !Q_VerificaFat_NFe_CTe.isEmpty();
  try {
    std::vector<std::pair<QVariant, QVariant>> marcados;
    for (int row = 0; row < cxGridDBTViagem->rowCount(); ++row)
      if (cxGridDBTViagem->rowValue(row, QStringLiteral("SEL")).toInt() == 1)
        marcados.emplace_back(cxGridDBTViagem->rowValue(row, QStringLiteral("ID_CTE_VIAGEM")),
                              cxGridDBTViagem->rowValue(row, QStringLiteral("ID_CTE")));
    for (const auto& [viagem, cte] : marcados) {
      auto q = zorda::framework::novaQuery(
          romaneio ? QStringLiteral("BEGIN zorda_fis.pkg_cte.DESFATURAR_CTE_ROMANEIO(0, :p_id_cte); COMMIT; END;")
                   : QStringLiteral("BEGIN zorda_fis.pkg_cte.DESFATURAR_CTE(:p_id_viagem, :p_id_cte); COMMIT; END;"));
      if (!romaneio)
        q->paramByName(QStringLiteral("p_id_viagem")).setAsFloat(viagem.toDouble());
      q->paramByName(QStringLiteral("p_id_cte")).setAsFloat(cte.toDouble());
      q->execSql();
    }
  } catch (...) {
    habilitarBotoes(true, false);
    remarcarCTe(selecao);
    throw;
  }
  MessageDlg(QStringLiteral("Processamento Concluído!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  LimpaClausulaIn(1);
  LimpaClausulaIn(10);
  if (zorda::data::Query* lista = listaAtual()) {
    MarcandoLista marcando(marcandoListaCTe_);
    lista->close();
    lista->open();
  }
  habilitarBotoes(true, false);
}

// ---------------------------------------------------------------- demo launcher

namespace {
// The manager as an outside caller opens it: the ids under their hand-over key, the entry, the form
// freed.
void abrirComChave(int chave, const QString& id, void (TF_eDoc::*entrada)()) {
  LimpaClausulaIn(chave);
  InsereClausulaIn(chave, zorda::ui::screenKeyNumber(id));
  F_eDoc = zorda::ui::create<TF_eDoc>(TApplication::current());
  TF_eDoc* f = F_eDoc;
  try {
    (f->*entrada)();
  } catch (...) {
    f->Free();
    F_eDoc = nullptr;
    throw;
  }
  f->Free();
  F_eDoc = nullptr;
}
const zorda::ui::ScreenRegistration registroViagem({QStringLiteral("TF_eDoc_Viagem"), {QStringLiteral("ID_CTE_VIAGEM")},
                                                    {QStringLiteral("9100")}, [](const QStringList& k) {
                                                      abrirComChave(14, k[0], &TF_eDoc::gerenciarViagem);
                                                    }});
const zorda::ui::ScreenRegistration registroCTe({QStringLiteral("TF_eDoc_CTe"), {QStringLiteral("ID_CTE")},
                                                 {QStringLiteral("9101")}, [](const QStringList& k) {
                                                   abrirComChave(15, k[0], &TF_eDoc::gerenciarCTe);
                                                 }});
}  // namespace

}  // namespace zorda::edoc
