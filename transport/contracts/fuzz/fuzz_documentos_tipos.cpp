// libFuzzer target: any bytes as the reply to one of the four document-service operations the
// freight-platform screen calls (the first byte picks which: the NF-e upload, the NF-e binding, the
// CT-e and the MDF-e search by load), read through the typed classes as the screen reads them. The
// reply is read or refused (SoapFault, XmlError, DataContractError); every getter of the typed
// wrapper, its page and its items then reads without throwing.
#include "fuzz_resposta.h"
#include "transport/contracts/DocumentosTipos.h"

namespace {

using namespace zorda::transport::contracts;

// Unlike assert, this stays active when NDEBUG is defined, and abort makes the fuzzer record the
// input. The do/while form lets it stand as one statement.
#define check(ok)                                                                   \
  do {                                                                              \
    if (!(ok)) {                                                                    \
      fprintf(stderr, "fuzz_documentos_tipos.cpp:%d: check failed\n", __LINE__);    \
      abort();                                                                      \
    }                                                                               \
  } while (0)

// A template, so that one body reads the header getters of all four reply wrappers. The sums have
// no meaning; they only make each getter run.
template <typename Retorno>
void cabecalho(const Retorno& r) {
  (void)(r.CodigoMensagem() + r.Mensagem().size() + r.DataRetorno().size());
  (void)r.Status();
}

void leCTe(const cte::CTe4& c) {
  (void)(c.Chave().size() + c.DataEmissao().size() + c.Numero() + c.Serie() + c.XML().size());
  (void)QByteArray::fromBase64(c.PDF().toLatin1());
  (void)c.ProtocolosDePedidos().size();
  // The range test relies on the enumerators running from 0 up to AnuladoGerencialmente. One added
  // after it must take its place here, or valid replies would abort.
  const int s = static_cast<int>(c.SituacaoCTeSefaz());
  check(s >= 0 && s <= static_cast<int>(cte::SituacaoCTeSefaz::AnuladoGerencialmente));
}

void leMDFe(const mdfe::MDFe2& m) {
  (void)(m.Chave().size() + m.ChavesDeCTe().size() + m.DataEmissao().size() + m.Numero() + m.Serie() + m.Protocolo());
  (void)(m.ProtocoloAutorizacao().size() + m.ProtocolosDeCTe().size() + m.UFDestino().size() + m.UFOrigem().size());
  (void)(m.XML().size() + m.XMLAutorizacao().size() + m.PDF().size());
  (void)m.DataAutorizacao().isValid();
  (void)m.TransportadoraEmitente();
  // The same rule holds here, with EventoInclusaoMotoristaEnviado as the last enumerator.
  const int s = static_cast<int>(m.StatusMDFe());
  check(s >= 0 && s <= static_cast<int>(mdfe::StatusMDFe::EventoInclusaoMotoristaEnviado));
}

// Reads the bytes as a SOAP 1.1 reply to the named operation. The three expected refusals become
// nullptr, as does a reply without a result; another exception type escapes and ends the run as a
// finding.
std::unique_ptr<zorda_fuzz::DataObject> le(const zorda_fuzz::Catalog& c, const char* operacao, const QByteArray& bytes) {
  const zorda_fuzz::OperationDef* op = c.service().operation(QString::fromLatin1(operacao));
  // A null here means the operation name is not in the contract, which no input can cause.
  check(op);
  try {
    return zorda_fuzz::Reader::reply(bytes, zorda::net::SoapVersion::Soap11, *op, c);
  } catch (const zorda::net::SoapFault&) {
  } catch (const zorda::net::XmlError&) {
  } catch (const zorda_fuzz::DataContractError&) {
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The catalogues are parsed once and kept for later inputs, since parsing them each time would
  // slow the fuzzing. They come before the size test, so a missing contract file aborts on the
  // first run.
  static const auto catNFe = zorda_fuzz::documentCatalog(ZORDA_NFE_CONTRACT, "nfe");
  static const auto catCTe = zorda_fuzz::documentCatalog(ZORDA_CTE_CONTRACT, "cte");
  static const auto catMDFe = zorda_fuzz::documentCatalog(ZORDA_MDFE_CONTRACT, "mdfe");
  // Byte 0 is the selector, so an empty input has nothing to choose with. 65536 bytes are still
  // read; 65537 are skipped.
  if (size < 1 || size > 64 * 1024) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
  // A first byte of 6 gives 6 % 4 = 2, the CT-e search; remainder 3 falls to the default branch.
  switch (data[0] % 4) {
    case 0:
      if (auto r = le(*catNFe, "EnviarArquivoXMLNFe", bytes)) {
        // The wrapper takes ownership of the reply object, so r must not be used after this line.
        const nfe::RetornoOfstring2 retorno(std::move(r));
        cabecalho(retorno);
        (void)retorno.Objeto().size();
      }
      break;
    case 1:
      if (auto r = le(*catNFe, "IntegrarNotasFiscais", bytes)) {
        const nfe::RetornoOfboolean2 retorno(std::move(r));
        cabecalho(retorno);
        (void)retorno.Objeto();
      }
      break;
    case 2:
      if (auto r = le(*catCTe, "BuscarCTesPorCarga", bytes)) {
        const cte::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 retorno(std::move(r));
        cabecalho(retorno);
        // A reply may carry no page, so the pointer is tested before its total and items are read.
        if (const auto pagina = retorno.Objeto()) {
          (void)pagina->NumeroTotalDeRegistro();
          for (const cte::CTe4& c : pagina->Itens()) leCTe(c);
        }
      }
      break;
    default:
      if (auto r = le(*catMDFe, "BuscarMDFesPorCarga", bytes)) {
        const mdfe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 retorno(std::move(r));
        cabecalho(retorno);
        if (const auto pagina = retorno.Objeto()) {
          (void)pagina->NumeroTotalDeRegistro();
          for (const mdfe::MDFe2& m : pagina->Itens()) leMDFe(m);
        }
      }
  }
  return 0;
}
