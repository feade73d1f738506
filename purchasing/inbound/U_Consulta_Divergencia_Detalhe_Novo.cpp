/*
 * Shows one invoice's open divergences in a read-only grid. The constructor binds query, data
 * source and grid once, and carrega then runs the query for an invoice, so it has to be called
 * before the rows mean anything. The cell drawing is a free function that other grids can share.
 */
#include "purchasing/inbound/U_Consulta_Divergencia_Detalhe_Novo.h"

#include "framework/DataModule_Library.h"

#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

TF_Consulta_Divergencia_Detalhe_Novo::TF_Consulta_Divergencia_Detalhe_Novo(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Consulta_Divergencia_Detalhe_Novo")) {
  setCaption(QStringLiteral("Detalhes Divergências"));
  resize(760, 420);
  auto* layout = new QVBoxLayout(ClientArea);
  grdDivergencias = new TcxGridDBTableView(this, ClientArea, QStringLiteral("grdDivergencias"));
  grdDivergencias->ReadOnly = true;
  grdDivergencias->setColumns({readOnlyColumn("TIPO", "Tipo", 40), readOnlyColumn("DESCRICAO", "Ocorrência", 420),
                               readOnlyColumn("VALOR_A", "Valor A", 110), readOnlyColumn("VALOR_B", "Valor B", 110)});
  grdDivergencias->setDataSource(&DS_Divergencias);
  grdDivergencias->OnCustomDrawCell = [](TComponent*, TGridCell& c) { desenhaDivergencia(c); };
  layout->addWidget(grdDivergencias);
  Q_Divergencias.setConnection(&zorda::framework::DataModule_Library->Database1);
  // NVL counts a null SITUACAO as 'P'; without it the comparison with 'R' would be unknown and
  // Oracle would drop those rows. The order by key keeps the list stable between loads.
  Q_Divergencias.sql().setText(QStringLiteral(
      "SELECT D.TIPO, D.DESCRICAO, D.VALOR_A, D.VALOR_B FROM ZORDA_MAT.NOTA_ENTRADA_DIVERGENCIA D"
      " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(D.SITUACAO, 'P') <> 'R'"
      " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_OCORR_ITEM O"
      "                  WHERE O.ID_NOTA_ENTRADA_DIVERGENCIA = D.ID_NOTA_ENTRADA_DIVERGENCIA)"
      " ORDER BY D.ID_NOTA_ENTRADA_DIVERGENCIA"));
}

// The grid points at DS_Divergencias, a member that dies before the base class does, so the
// components are destroyed here while it still exists.
TF_Consulta_Divergencia_Detalhe_Novo::~TF_Consulta_Divergencia_Detalhe_Novo() { destroyComponents(); }

void TF_Consulta_Divergencia_Detalhe_Novo::carrega(double sequencialNotaEntrada) {
  Q_Divergencias.close();
  Q_Divergencias.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(sequencialNotaEntrada);
  Q_Divergencias.open();
}

void TF_Consulta_Divergencia_Detalhe_Novo::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  grdDivergencias->setFocus();
}

void desenhaDivergencia(TGridCell& Cell) {
  // Selection is decided first: a selected row of type 'O' is drawn white on blue, as red would be
  // hard to read there.
  if (Cell.Selected) {
    Cell.TextColor = Qt::white;
    Cell.Background = QColor(10, 36, 106);
    return;
  }
  Cell.TextColor = Cell.Value(QStringLiteral("TIPO")).toString() == QLatin1String("O") ? QColor(255, 0, 0) : QColor(Qt::black);
}

}  // namespace zorda::purchasing::inbound
