#include "salesparams/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zorda::salesparams {

namespace {
const QString kHistorico = QStringLiteral(
    " SELECT /*PRG 8882*/  USUARIO, DATA_ALTERACAO, SUBSTR(VALOR_ATUAL,1,255) VALOR_ANTERIOR, VALOR_ATUAL VERSAO\n"
    "   FROM ZORDA.PARAMETRO_LOG\n"
    "  WHERE NOME_TABELA = 'ZORDA_VEN.PARAMETROS'\n"
    "    AND NOME_CAMPO = 'DADOS_ADICIONAIS_DANFE'\n"
    "    AND CHAVE_TABELA = 'CODIGO_EMPRESA: ' || :EMPRESA\n"
    "  ORDER BY DATA_ALTERACAO DESC");
}  // namespace

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::TF_ParametrosVendaDetalheHistoricoDadosAdicionais(TF_ParametrosVendaDetalhe* editor,
                                                                                                   const QString& name)
    : TCF_DetailGridXE(editor, name), editor_(editor) {
  setCaption(QStringLiteral("Detalhe Vendas  Histórico Dados Adicionais"));
  resize(640, 400);
  B_Novo->setVisible(false);
  B_Grava->setText(QStringLiteral("&Retornar Observação para o Valor Selecionado"));
  auto* l = new QVBoxLayout(ClientArea);
  cxGrid1DBTableView1 = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGrid1DBTableView1"));
  cxGrid1DBTableView1->ReadOnly = true;
  // "Versão Anterior" is a memo pop-up: its button shows the whole version, read-only, under the cell.
  zorda::ui::TColumn versao = readOnlyColumn("VERSAO", "Versão Anterior", 360);
  versao.CellButton = true;
  cxGrid1DBTableView1->setColumns({readOnlyColumn("USUARIO", "Usuário", 100), readOnlyColumn("DATA_ALTERACAO", "Data Alteração", 130), versao});
  cxGrid1DBTableView1->OnCellButtonClick = [this](TComponent*, int) { mostraVersao(); };
  cxGrid1DBTableView1->setDataSource(&DS_historico);
  cxGrid1DBTableView1->OnDblClick =
      bindHandler<TF_ParametrosVendaDetalheHistoricoDadosAdicionais>(this, &TF_ParametrosVendaDetalheHistoricoDadosAdicionais::cxGrid1DBTableView1DblClick);
  l->addWidget(cxGrid1DBTableView1, 1);
  Q_historico.name = QStringLiteral("Q_historico");
  Q_historico.setConnection(Global_Library ? &Global_Library->DBXConnection : nullptr);
  Q_historico.sql().setText(kHistorico);
  Q_historico.paramByName(QStringLiteral("EMPRESA")).setDataType(zorda::data::FieldType::String);
}

TF_ParametrosVendaDetalheHistoricoDadosAdicionais::~TF_ParametrosVendaDetalheHistoricoDadosAdicionais() { Q_historico.close(); }

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::B_GravaClick(TComponent*) {
  if (Q_historico.isActive() && !Q_historico.isEmpty() && editor_ && editor_->mmDados)
    editor_->mmDados->setText(Q_historico.fieldByName(QStringLiteral("VERSAO")).asString());
  Close();
}

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::cxGrid1DBTableView1DblClick(TComponent*) { B_Grava->Click(); }

void TF_ParametrosVendaDetalheHistoricoDadosAdicionais::mostraVersao() {
  if (!Q_historico.isActive() || Q_historico.isEmpty())
    return;
  if (!popupVersao) {
    popupVersao = new QFrame(this, Qt::Popup);
    popupVersao->setObjectName(QStringLiteral("popupVersao"));
    popupVersao->setFrameShape(QFrame::Box);
    auto* l = new QVBoxLayout(popupVersao);
    l->setContentsMargins(1, 1, 1, 1);
    mmVersao = new QPlainTextEdit(popupVersao);
    mmVersao->setObjectName(QStringLiteral("mmVersao"));
    mmVersao->setReadOnly(true);
    l->addWidget(mmVersao);
  }
  mmVersao->setPlainText(Q_historico.fieldByName(QStringLiteral("VERSAO")).asString());
  const QRect celula = cxGrid1DBTableView1->visualRect(cxGrid1DBTableView1->currentIndex());
  const int largura = std::max(celula.width(), 360);
  popupVersao->resize(largura, 200);
  popupVersao->move(cxGrid1DBTableView1->viewport()->mapToGlobal(celula.isValid() ? celula.bottomLeft() : QPoint(0, 0)));
  popupVersao->show();
  mmVersao->setFocus();
}

}  // namespace zorda::salesparams
