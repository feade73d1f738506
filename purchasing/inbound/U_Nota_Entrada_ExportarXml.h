#pragma once
// TF_Nota_Entrada_ExportarXml, "Exportar XML": writes the stored supplier XML of the ticked inbound
// invoices into the company's XML base folder (ZORDA_FIS.PARAMETRO_LIVROS.CAMINHO_BASE), one file
// "NF" + key + ".xml" per invoice under the folders of the company's CNPJ digits and of the entry's
// year and month ("2024-03"). A file already there is never overwritten. Nothing is written to the
// database: the ticks live in the form's row buffer and are cleared by every export.

#include "framework/C_DetailGrid5.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbgrid.h"

#include <QColor>
#include <QHash>

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Nota_Entrada_ExportarXml : public zorda::framework::TF_DetailGrid5 {
 public:
  explicit TF_Nota_Entrada_ExportarXml(TComponent* owner);
  ~TF_Nota_Entrada_ExportarXml() override;
  const char* className() const override { return "TF_Nota_Entrada_ExportarXml"; }

  zorda::data::Query Q_Empresa;
  zorda::data::Query Q_Nota_Entrada;  // cached updates, never applied
  zorda::data::DataSource DS_Nota_Entrada{&Q_Nota_Entrada};

  TComboBox* cbEmpresa;
  TLabel* lblPeriodo;
  TDateTimePicker* DataInicial;
  TDateTimePicker* DataFinal;
  TLabel* lblCaminho;
  TLabel* lblCaminhoBase;
  TcxGridDBTableView* view_NotaEntrada;
  TcxButton *btnSelecionarTodos, *btnDesmarcarTodos, *btnInverterSelecao;
  TLabel *lblLegenda, *lblAbertas, *lblAdvertencias, *lblDivergentes, *lblCanceladas, *lblDenegadas, *lblFechadas;

  // The company the inbound list has chosen (Refresh brings it back).
  double empresaLista = 0;

  // Refresh: the companies, the list's company chosen, its folder shown, the invoices read again.
  void AtualizaDados();
  // The legend's colours by situation code ("A", "V", "D", "C", "R", "F"), taken from the list.
  void defineCores(const QHash<QString, QColor>& cores);

  void cbEmpresaCloseUp(TComponent* Sender);
  void DataChange(TComponent* Sender);
  void btnSelecionarTodosClick(TComponent* Sender);
  void btnDesmarcarTodosClick(TComponent* Sender);
  void btnInverterSelecaoClick(TComponent* Sender);
  // "&Exportar".
  void B_GravaClick(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void view_NotaEntradaCustomDrawCell(TComponent* Sender, TGridCell& Cell);

  double codigoEmpresa() const;
  QString caminhoBase() const;

 private:
  void abreNotas();
  void mostraCaminho();
  void marca(int modo);  // 1 all, 0 none, -1 invert
  QHash<QString, QColor> cores_;
  bool preenchendo_ = false;
};

}  // namespace zorda::purchasing::inbound
