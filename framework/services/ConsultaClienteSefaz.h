#pragma once
// "Consulta Cliente Sefaz": the clients of a load's orders are checked before billing or expedition.
// A client whose latest block entry is 'B' stops the load; every legal-entity client is consulted in the
// taxpayer registry; the outcome goes to the client's occurrence log, block history and the order's
// situation column, and one fixed-width line per order and client is written to the result area.
// TF_FaturamentoConsultaClienteSefaz and TF_ExpedicaoNovoConsultaClienteSefaz are the two moments.

#include "framework/C_Form5.h"
#include "framework/services/zorda_services_export.h"

#include <QProgressBar>
#include <QTextEdit>

namespace zorda::framework::services {

class ZORDA_SERVICES_EXPORT TConsultaClienteSefazBase : public TF_Single_Form5 {
 public:
  TConsultaClienteSefazBase(TComponent* owner, const QString& name);
  const char* className() const override { return "TConsultaClienteSefazBase"; }

  double romaneioConsulta = 0;
  bool bloqueado = false;
  QString sMsg;
  double qtdeNaoConsultado = 0;

  TPanel* pnlTop;
  TLabel* lblConsultandoRomaneio;
  QProgressBar* barraProgressoConsulta;
  TPanel* pnlCenter;
  QTextEdit* redtResultado;

  void gerenciaConsultaClienteSefaz(double romaneio);
  void executaConsultaSefaz();
  bool validarPedidosSemConsulta();

  void FormCreate(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void FormShow(TComponent* Sender) override;
  void FormActivate(TComponent* Sender) override;

 protected:
  // What differs between the two moments.
  virtual QString listaSql() const = 0;            // rows to consult for :ROMANEIO
  virtual QString colunaSituacao() const = 0;      // the order's situation column for type 1
  virtual QString statusPessoaFisica() const = 0;  // status part of a client that is not a legal entity

  // The list of both moments: the orders of the load (pedidosDoRomaneio) and the category's remittance flag.
  static QString listaPedidos(const QString& pedidosDoRomaneio, const QString& geraRemessa);
  bool existePedidoParaConsultar();
  void consultarClientes();
  void limparResultado();
  QChar situacaoBloqueioCliente(double cliente);
  void gravarOcorrenciaCliente(double cliente, const QString& cgc, const QString& historico, const QString& xml);
  void gravarBloqueioCliente(double cliente);
  void atualizarSituacaoPedido(double pedido, int tipoConsulta, const QString& situacao);
  void escreve(const QString& line, const QColor& color);

 private:
  bool consultou_ = false;  // one check per showing, however often the window is activated
};

}  // namespace zorda::framework::services
