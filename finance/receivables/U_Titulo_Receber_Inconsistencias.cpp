#include "finance/receivables/U_Titulo_Receber_Inconsistencias.h"

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "framework/DataModule_Library.h"

#include <QVBoxLayout>

namespace zorda::finance::receivables {

LibraryGlobal<TF_Titulo_Receber_Inconsistencias> F_Titulo_Receber_Inconsistencias;

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Titulo_Receber_Inconsistencias")) {
  setCaption(QString::fromUtf8("Detalhes Inconsistência"));
  auto* layout = new QVBoxLayout(ClientArea);
  cxGridInconsistencia = new TDBGrid(this, ClientArea, QStringLiteral("cxGridInconsistencia"));
  cxGridInconsistencia->setDataSource(&DS_Inconsistencia);
  TColumn mensagem = readOnlyColumn("MENSAGEM", "Inconsistência", 600);
  mensagem.Memo = true;
  TColumn id = readOnlyColumn("ID_TITULO_RECEB_INCONSISTENCIA", "ID_TITULO_RECEB_INCONSISTENCIA", 80);
  TColumn titulo = readOnlyColumn("SEQUENCIAL_TITULO_RECEBER", "SEQUENCIAL_TITULO_RECEBER", 80);
  id.Visible = titulo.Visible = false;
  cxGridInconsistencia->setColumns({id, titulo, mensagem});
  cxGridInconsistencia->ReadOnly = true;
  // Odd rows light grey, even rows white.
  cxGridInconsistencia->OnDrawColumnCell = [](TComponent*, TGridCell& cell) {
    cell.Background = cell.Row % 2 == 1 ? QColor(0xF1, 0xF0, 0xED) : QColor(Qt::white);
  };
  layout->addWidget(cxGridInconsistencia);
  Q_Inconsistencia.setConnection(zorda::framework::DataModule_Library ? &zorda::framework::DataModule_Library->Database1 : nullptr);
  Q_Inconsistencia.sql().setText(QStringLiteral("SELECT ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM"
                                                " FROM ZORDA_FIN.TITULO_RECEB_INCONSISTENCIA"
                                                " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"
                                                " ORDER BY ID_TITULO_RECEB_INCONSISTENCIA"));
}

TF_Titulo_Receber_Inconsistencias::~TF_Titulo_Receber_Inconsistencias() { destroyComponents(); }

void TF_Titulo_Receber_Inconsistencias::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_Inconsistencia.close();
  QVariant chave;
  if (F_Titulo_Receber_Novo && F_Titulo_Receber_Novo->Q_Titulo_Receber.isActive())
    chave = F_Titulo_Receber_Novo->Q_Titulo_Receber.fieldByName(QStringLiteral("CHAVE")).value();
  Q_Inconsistencia.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(chave);
  Q_Inconsistencia.open();
}

}  // namespace zorda::finance::receivables
