#pragma once
// TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia, "Detalhes Ocorrência": one occurrence of the
// customer's history (ZORDA_FIN.OCORRENCIA_CLIENTE through the customer form's Q_Occorrencia) with its
// consultation type, the SCPC Boa Vista reason and one attached file, stored in the database once
// the occurrence itself is.

#include "entities/zorda_entities_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

namespace zorda::entities {

using namespace zorda::ui;

class ZORDA_ENTITIES_EXPORT TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia : public zorda::framework::TF_DetailGrid2 {
 public:
  explicit TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(TComponent* owner);
  ~TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia() override;
  const char* className() const override { return "TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia"; }
  TDBEdit *dedtData, *edtArquivo;
  TDBMemo* mmHistorico;
  TDBRadioGroup* rgTipoConsulta;
  TDBLookupComboBox* LkC_MotivoOcorrencia;
  TSpeedButton* btnArquivo;
  zorda::data::Query Q_MotivoOcorrencia;
  zorda::data::DataSource DS_MotivoOcorrencia{&Q_MotivoOcorrencia};

  // The occurrence's history, date and type locked (a registry consultation's) or not.
  void SomenteLeitura(bool Leitura);
  void Salva();
  void FormShow(TComponent* Sender) override;
  void B_NovoClick(TComponent* Sender) override;
  void btnArquivoClick(TComponent* Sender);
  void rgTipoConsultaClick(TComponent* Sender);
};

// A file's bytes as the text column keeps them: UTF-8 when they are, else one character per byte.
ZORDA_ENTITIES_EXPORT QString TextoDoArquivo(const QByteArray& Conteudo);

}  // namespace zorda::entities
