#pragma once
// The checks a master entity row (ZORDA_VEN.ENTIDADE) must pass before it is written, apart from the
// editor that shows it: the document check with its temporary-document escape, the duplicate
// document checks of Grava and of leaving the CPF/CNPJ edit, the billing e-mail rule and the hub run
// before the row is posted. Each refusal is handed to `Mostra` with its exact text, its icon and the
// column whose edit takes the focus; the checks then answer false and write nothing. The switches
// come from ZORDA.CONFIG_ZORDA through RetornaConfig.

#include "entities/zorda_entities_export.h"
#include "platform/data/dataset.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace zorda::entities {

struct ZORDA_ENTITIES_EXPORT MensagemEntidade {
  enum class Icone { Erro, Aviso, Informacao };
  QString Texto;
  Icone Tipo = Icone::Erro;
  QString Campo;    // column whose edit gets the focus; empty for none
  QString Titulo;   // box caption; empty for the default
};

// What the hub needs to know of the editor around the row.
struct ZORDA_ENTITIES_EXPORT SituacaoEntidade {
  bool Novo = false;           // `situacao` "N"
  bool Cliente = false;        // the entity has the customer role
  bool Terceiro = false;       // has or is being given the third party role
  bool Pecuarista = false;     // has the cattle-rancher role
  QVariant CpfCnpjAntigo;      // CPF_CNPJ as loaded
  std::function<void()> PostaEmail;  // posts an e-mail row being edited, once the row's own checks passed
  // A rancher whose document changed: its rancher row takes the new one when it held the old one.
  std::function<void(const QString& Antigo, const QString& Novo)> AtualizaPecuarista;
};

class ZORDA_ENTITIES_EXPORT TEntidadeChecagem {
 public:
  using Mostra = std::function<void(const MensagemEntidade&)>;
  TEntidadeChecagem(zorda::data::DataSet& Entidade, Mostra mostra);

  // CPF or CNPJ validity; a message may be shown while the answer is true (temporary document).
  bool ValidaDocumento();
  // Grava's first step: CPF/CNPJ present and used by no other entity.
  bool VerificaCPFCNPJ();
  // Leaving the CPF/CNPJ edit: the document check, then an entity already holding the document.
  bool SaidaCPFCNPJ();
  // Customers registered since ENTIDADE_INICIO_VALIDA_EMAIL need a billing ('FA') e-mail row.
  bool EmailFaturamento(bool Cliente);
  // The hub run before the row is posted; also sets CPF_CNPJ of kind E, ID_PAIS and
  // DOCUMENTO_TEMPORARIO as the checks decide.
  bool AntesDeGravar(const SituacaoEntidade& Situacao);

  int PaisEmpresa() const { return paisEmpresa_; }

 private:
  bool recusa(const QString& texto, const QString& campo, MensagemEntidade::Icone tipo = MensagemEntidade::Icone::Erro,
              const QString& titulo = {});
  QString texto(const char* campo) const;
  bool config(const char* nome) const;
  bool documentoTemporario();

  zorda::data::DataSet& e_;
  Mostra mostra_;
  int paisEmpresa_ = 0;
};

}  // namespace zorda::entities
