; The Windows installer of Quellorin 9750 (NSIS 3, 64-bit).
;   makensis -DSTAGE=folder -DVERSION=1.2.3 -DOUTFILE=setup.exe Quellorin9750.nsi
; (/DSTAGE=... and so on with makensis on Windows; make-dist.sh runs it.)
; STAGE holds quellorin9750.exe, quellorin9750-cli.exe, the four language
; libraries quellorin9750{ENU,DEU,FRA,ELL}.xrc and the folder
; quellorin9750-images; a README.md there is installed too.
; Installs for all users (Program Files, HKLM) or for the current user only
; (%LOCALAPPDATA%\Programs, HKCU); silently with /S, choosing with
; /AllUsers or /CurrentUser (and /D=folder, last). The uninstaller takes
; the same choice.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef STAGE | VERSION | OUTFILE
  !error "give /DSTAGE=folder /DVERSION=x.y.z /DOUTFILE=setup.exe"
!endif
; The version resource wants four numbers.
!searchparse /noerrors "${VERSION}.0.0.0" "" V1 "." V2 "." V3 "."
!ifndef V1 | V2 | V3
  !error "VERSION must be numbers as x.y.z, not ${VERSION}"
!endif

!define APP_NAME "Quellorin 9750"
!define APP_EXE "quellorin9750.exe"
!define PUBLISHER "Taverlin"
!define PROGID "Quellorin9750.cdb"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quellorin9750"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
BrandingText "${APP_NAME} ${VERSION}"
VIProductVersion "${V1}.${V2}.${V3}.0"
VIFileVersion "${V1}.${V2}.${V3}.0"
VIAddVersionKey /LANG=0 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "${APP_NAME} Setup"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

; Both modes; an administrator is asked for elevation and may still pick
; the per-user mode. The choice is kept in the uninstall key, so a new
; version installs where the old one is.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP_NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${__FILEDIR__}/Quellorin9750.ico"
!define MUI_UNICON "${__FILEDIR__}/Quellorin9750.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\${APP_EXE}"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The program's own languages; the installer takes the one of Windows.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
; The mode page's texts, which NSIS has in no Greek.
!define MULTIUSER_TEXT_INSTALLMODE_TITLE "Επιλογή χρηστών"
!define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "Επιλέξτε για ποιους χρήστες θα εγκατασταθεί το $(^NameDA)."
!define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "Επιλέξτε αν θα εγκαταστήσετε το $(^NameDA) μόνο για εσάς ή για όλους τους χρήστες αυτού του υπολογιστή. $(^ClickNext)"
!define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Εγκατάσταση για όλους τους χρήστες αυτού του υπολογιστή"
!define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Εγκατάσταση μόνο για εμένα"
!insertmacro MUI_LANGUAGE "Greek"

LangString FILE_TYPE_NAME ${LANG_ENGLISH} "Derari 9750 channel database"
LangString FILE_TYPE_NAME ${LANG_GERMAN} "Derari-9750-Senderdatenbank"
LangString FILE_TYPE_NAME ${LANG_FRENCH} "Base de chaînes Derari 9750"
LangString FILE_TYPE_NAME ${LANG_GREEK} "Βάση καναλιών Derari 9750"

Function .onInit
  ; A folder given with /D= wins over the mode's default folder.
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "-Program"
  SetOutPath "$INSTDIR"
  File "${STAGE}/${APP_EXE}"
  File "${STAGE}/quellorin9750-cli.exe"
  ; The program finds its language libraries beside itself.
  File "${STAGE}/quellorin9750ENU.xrc"
  File "${STAGE}/quellorin9750DEU.xrc"
  File "${STAGE}/quellorin9750FRA.xrc"
  File "${STAGE}/quellorin9750ELL.xrc"
  File /r "${STAGE}/quellorin9750-images"
  ; The toolkit's own German and French texts.
  File /r "${STAGE}/locale"
  !if /FileExists "${STAGE}/README.md"
    File "${STAGE}/README.md"
  !endif
  File "${__FILEDIR__}/Quellorin9750.ico"
  File "${__FILEDIR__}/Quellorin9750Document.ico"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\${APP_EXE}" "" "$INSTDIR\Quellorin9750.ico"

  ; The file type, under HKLM or HKCU Software\Classes as the mode says.
  WriteRegStr SHCTX "Software\Classes\${PROGID}" "" "$(FILE_TYPE_NAME)"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\Quellorin9750Document.ico"
  WriteRegStr SHCTX "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\${APP_EXE}" "%1"'
  WriteRegStr SHCTX "Software\Classes\.cdb" "" "${PROGID}"
  WriteRegStr SHCTX "Software\Classes\.cdb" "Content Type" "application/x-derari9750-channels"
  WriteRegStr SHCTX "Software\Classes\.cdb\OpenWithProgids" "${PROGID}" ""
  WriteRegStr SHCTX "Software\Classes\Applications\${APP_EXE}\SupportedTypes" ".cdb" ""
  WriteRegStr SHCTX "Software\Classes\Applications\${APP_EXE}" "FriendlyAppName" "${APP_NAME}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)' ; SHCNE_ASSOCCHANGED

  ; Apps & features.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Quellorin9750.ico"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"

  ; .cdb keeps what another program made of it.
  ReadRegStr $0 SHCTX "Software\Classes\.cdb" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue SHCTX "Software\Classes\.cdb" ""
    DeleteRegValue SHCTX "Software\Classes\.cdb" "Content Type"
  ${EndIf}
  DeleteRegValue SHCTX "Software\Classes\.cdb\OpenWithProgids" "${PROGID}"
  DeleteRegKey /IfEmpty SHCTX "Software\Classes\.cdb\OpenWithProgids"
  DeleteRegKey /IfEmpty SHCTX "Software\Classes\.cdb"
  DeleteRegKey SHCTX "Software\Classes\${PROGID}"
  DeleteRegKey SHCTX "Software\Classes\Applications\${APP_EXE}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  Delete "$INSTDIR\${APP_EXE}"
  Delete "$INSTDIR\quellorin9750-cli.exe"
  Delete "$INSTDIR\quellorin9750ENU.xrc"
  Delete "$INSTDIR\quellorin9750DEU.xrc"
  Delete "$INSTDIR\quellorin9750FRA.xrc"
  Delete "$INSTDIR\quellorin9750ELL.xrc"
  RMDir /r "$INSTDIR\quellorin9750-images"
  RMDir /r "$INSTDIR\locale"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\Quellorin9750.ico"
  Delete "$INSTDIR\Quellorin9750Document.ico"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only when nothing else is left in it.
  RMDir "$INSTDIR"

  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
