; VelnorSetup-<version>.exe: installs Velnor for the current user without
; administrator rights, into %LOCALAPPDATA%\Programs\Velnor, or for all users
; into Program Files when started elevated with /ALLUSERS. Made by
; scripts/windows-installer.sh, which defines:
;   VERSION       the version, as the Uninstall entry shows it (1.4)
;   VERSION4      the same in four numbers for the file's version (1.4.0.0)
;   OUTFILE       the installer to write
;   ICON          velnor.ico
;   WELCOME_BITMAP the picture beside the welcome and finish pages (164 x 314)
;   INSTALL_LIST  an include of the files of the staged install (File lines)
;   REMOVE_LIST   an include that deletes exactly those files (Delete, RMDir)
;
; Options, as Windows package managers pass them:
;   /S               silent; /D=FOLDER (last) the folder
;   /ALLUSERS        for all users: needs an elevated start, else exit code 740
;   /DESKTOP         a desktop shortcut too
;   /PATH            the folder added to PATH, so that a command prompt finds velnor-cli
; An upgrade takes the folder and the choices of the version it replaces.
; The uninstaller takes /S and /REMOVESETTINGS (also removes the player's
; Velnor.ini and Favourites.txt, which are kept otherwise).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS Win10

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define PRODUCT "Velnor"
!define PUBLISHER "Velnor developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velnor"
!define USER_ENVIRONMENT "Environment"
!define MACHINE_ENVIRONMENT "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
!define UNINSTALLER "Uninstall.exe"
; Beside the programs: tells them that they were installed, so that they keep
; the settings in %APPDATA%\Velnor rather than in this folder.
!define MARKER "Velnor.installed"
!define ERROR_ELEVATION_REQUIRED 740

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1033 "OriginalFilename" "VelnorSetup-${VERSION}.exe"

Var AllUsers        ; 1 for an install for all users
Var EnvironmentKey  ; where the PATH of this install lives, below SHCTX

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${WELCOME_BITMAP}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_SMALLDESC
!define MUI_WELCOMEPAGE_TEXT "This installs Velnor ${VERSION}, the editor of coloured player names for Serious Sam and the Quake III engine games, for you alone: no administrator rights are needed.$\r$\n$\r$\nAn older Velnor is replaced; your settings and favourite names stay.$\r$\n$\r$\nClick Next to continue."
!define MUI_FINISHPAGE_RUN "$INSTDIR\velnor.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Velnor"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; ---------------------------------------------------------------------------
; Where this install lives: the user's or the machine's shell folders and keys.

!macro UseScope ALL
  ${If} ${ALL} == 1
    SetShellVarContext all
    StrCpy $EnvironmentKey "${MACHINE_ENVIRONMENT}"
  ${Else}
    SetShellVarContext current
    StrCpy $EnvironmentKey "${USER_ENVIRONMENT}"
  ${EndIf}
!macroend

; Leaves in $0 1 when this process runs elevated, else 0: the token's own
; answer, as an administrator's process without elevation is not (TOKEN_QUERY 8,
; TokenElevation 20, the current process -1).
!macro IsElevated
  StrCpy $0 0
  System::Call 'advapi32::OpenProcessToken(p -1, i 8, *p .r1) i .r2'
  ${If} $2 != 0
    System::Call 'advapi32::GetTokenInformation(p r1, i 20, *i .r3, i 4, *i .r4) i .r2'
    ${If} $2 != 0
    ${AndIf} $3 != 0
      StrCpy $0 1
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r1)'
  ${EndIf}
!macroend

; Leaves in $0 1 when the named command-line option was given, else 0.
!macro HasOption OPTION
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "${OPTION}" $1
  ${If} ${Errors}
    StrCpy $0 0
  ${Else}
    StrCpy $0 1
  ${EndIf}
!macroend

; ---------------------------------------------------------------------------
; PATH: one entry for the install's folder, added and removed again without
; touching any other. NSIS reads at most ${NSIS_MAX_STRLEN} characters of a
; value: a PATH as long is left as it is rather than cut.

; Leaves in $0 the PATH of this install's scope and in $1 "ok", "missing" or
; "too long".
!macro ReadPath UN
Function ${UN}ReadPath
  ClearErrors
  ReadRegStr $0 SHCTX $EnvironmentKey "Path"
  ${IfNot} ${Errors}
    StrCpy $1 "ok"
    Return
  ${EndIf}
  ; An error is a missing value or one too long for NSIS to read.
  StrCpy $1 "missing"
  StrCpy $2 0
  ${Do}
    EnumRegValue $3 SHCTX $EnvironmentKey $2
    ${If} $3 == ""
      ${ExitDo}
    ${EndIf}
    ${If} $3 == "Path"
      StrCpy $1 "too long"
    ${EndIf}
    IntOp $2 $2 + 1
  ${Loop}
  StrCpy $0 ""
FunctionEnd
!macroend
!insertmacro ReadPath ""
!insertmacro ReadPath "un."

; $0 a PATH: leaves in $0 the same without every entry that names $INSTDIR
; (as typed, or with a closing backslash; the case does not count), the other
; entries as they were, and in $1 1 when there was one, else 0.
!macro WithoutInstallFolder UN
Function ${UN}WithoutInstallFolder
  StrCpy $2 ""  ; the PATH kept so far
  StrCpy $3 ""  ; the entry being read
  StrCpy $1 0
  StrCpy $4 0   ; position
  StrCpy $7 0   ; 1 once an entry is kept
  StrLen $5 $0
  ${Do}
    StrCpy $6 $0 1 $4
    ${If} $6 == ";"
    ${OrIf} $4 >= $5
      ${If} $3 == $INSTDIR
      ${OrIf} $3 == "$INSTDIR\"
        StrCpy $1 1
      ${Else}
        ${If} $7 == 1
          StrCpy $2 "$2;"
        ${EndIf}
        StrCpy $2 "$2$3"
        StrCpy $7 1
      ${EndIf}
      StrCpy $3 ""
    ${Else}
      StrCpy $3 "$3$6"
    ${EndIf}
    IntOp $4 $4 + 1
  ${LoopUntil} $4 > $5
  StrCpy $0 $2
FunctionEnd
!macroend
!insertmacro WithoutInstallFolder ""
!insertmacro WithoutInstallFolder "un."

Function TellEnvironmentChanged
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

Function un.TellEnvironmentChanged
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
FunctionEnd

Function AddToPath
  Call ReadPath
  ${If} $1 == "too long"
    DetailPrint "PATH is too long to change safely: add $INSTDIR to it yourself."
    Return
  ${EndIf}
  Call WithoutInstallFolder
  ${If} $1 == 1
    DetailPrint "PATH already holds $INSTDIR."
    Return
  ${EndIf}
  StrLen $2 $0
  StrLen $3 $INSTDIR
  IntOp $2 $2 + $3
  ${If} $2 >= ${NSIS_MAX_STRLEN}
    DetailPrint "PATH is too long to change safely: add $INSTDIR to it yourself."
    Return
  ${EndIf}
  ${If} $0 == ""
    StrCpy $0 $INSTDIR
  ${Else}
    StrCpy $2 $0 1 -1
    ${If} $2 != ";"
      StrCpy $0 "$0;"
    ${EndIf}
    StrCpy $0 "$0$INSTDIR"
  ${EndIf}
  WriteRegExpandStr SHCTX $EnvironmentKey "Path" $0
  DetailPrint "Added $INSTDIR to PATH."
  Call TellEnvironmentChanged
FunctionEnd

Function un.RemoveFromPath
  Call un.ReadPath
  ${If} $1 == "too long"
    DetailPrint "PATH is too long to change safely: remove $INSTDIR from it yourself."
    Return
  ${EndIf}
  Call un.WithoutInstallFolder
  ${If} $1 == 0
    Return
  ${EndIf}
  ${If} $0 == ""
    DeleteRegValue SHCTX $EnvironmentKey "Path"
  ${Else}
    WriteRegExpandStr SHCTX $EnvironmentKey "Path" $0
  ${EndIf}
  DetailPrint "Removed $INSTDIR from PATH."
  Call un.TellEnvironmentChanged
FunctionEnd

; ---------------------------------------------------------------------------
; The installer.

Section "Velnor" SectionProgram
  SectionIn RO
  ; An older version goes first, by its own uninstaller, which keeps the
  ; settings: files it had that this one lacks go with it. Run in place
  ; (_?=), the uninstaller is waited for and stays, so it is removed here.
  ReadRegStr $R0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R0 != ""
  ${AndIf} ${FileExists} "$R0\${UNINSTALLER}"
    DetailPrint "Removing the Velnor installed in $R0"
    ExecWait '"$R0\${UNINSTALLER}" /S _?=$R0' $R1
    ${If} $R1 != 0
      Abort "The Velnor installed in $R0 could not be removed (exit code $R1)."
    ${EndIf}
    Delete "$R0\${UNINSTALLER}"
    RMDir "$R0"
  ${EndIf}

  !include "${INSTALL_LIST}"
  SetOutPath "$INSTDIR"
  FileOpen $R0 "$INSTDIR\${MARKER}" w
  FileWrite $R0 "Velnor was installed here by its setup program: it keeps its settings in %APPDATA%\Velnor.$\r$\n"
  FileClose $R0
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  CreateShortcut "$SMPROGRAMS\Velnor.lnk" "$INSTDIR\velnor.exe" "" "$INSTDIR\velnor.exe" 0 \
    SW_SHOWNORMAL "" "Edit coloured player names for Serious Sam and Quake III engine games"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velnor.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "DesktopShortcut" 0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "AddedToPath" 0
SectionEnd

Section /o "Desktop shortcut" SectionDesktop
  CreateShortcut "$DESKTOP\Velnor.lnk" "$INSTDIR\velnor.exe" "" "$INSTDIR\velnor.exe" 0 \
    SW_SHOWNORMAL "" "Edit coloured player names for Serious Sam and Quake III engine games"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "DesktopShortcut" 1
SectionEnd

Section /o "Add to PATH" SectionPath
  Call AddToPath
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "AddedToPath" 1
SectionEnd

Section "-Size"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionProgram} "velnor.exe and velnor-cli.exe, with a Start menu shortcut."
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionDesktop} "A shortcut to Velnor on the desktop."
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionPath} "Adds the folder to PATH, so that a command prompt finds velnor-cli."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
  !insertmacro HasOption "/ALLUSERS"
  StrCpy $AllUsers $0
  ${If} $AllUsers == 1
    !insertmacro IsElevated
    ${If} $0 != 1
      MessageBox MB_ICONSTOP "/ALLUSERS installs Velnor for every user of this computer: start the installer as administrator for that." /SD IDOK
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
  ${EndIf}
  !insertmacro UseScope $AllUsers

  ; The folder and the choices of an earlier install, unless /D= names a folder.
  ReadRegStr $R0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $INSTDIR == ""
    ${If} $R0 != ""
      StrCpy $INSTDIR $R0
    ${ElseIf} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\Velnor"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Velnor"
    ${EndIf}
  ${EndIf}
  ${If} $R0 != ""
    ReadRegDWORD $R1 SHCTX "${UNINSTALL_KEY}" "DesktopShortcut"
    ${If} $R1 == 1
      SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
    ${EndIf}
    ReadRegDWORD $R1 SHCTX "${UNINSTALL_KEY}" "AddedToPath"
    ${If} $R1 == 1
      SectionSetFlags ${SectionPath} ${SF_SELECTED}
    ${EndIf}
  ${EndIf}
  !insertmacro HasOption "/DESKTOP"
  ${If} $0 == 1
    SectionSetFlags ${SectionDesktop} ${SF_SELECTED}
  ${EndIf}
  !insertmacro HasOption "/PATH"
  ${If} $0 == 1
    SectionSetFlags ${SectionPath} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

; ---------------------------------------------------------------------------
; The uninstaller: removes the files the installer put there, its shortcuts,
; its PATH entry and its Uninstall entry; the player's settings only when asked.

Section "un.Velnor" SectionUnProgram
  SectionIn RO
  Call un.RemoveFromPath
  Delete "$SMPROGRAMS\Velnor.lnk"
  Delete "$DESKTOP\Velnor.lnk"
  !include "${REMOVE_LIST}"
  Delete "$INSTDIR\${MARKER}"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only an empty folder goes: /D= may have named one that holds other files.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd

Section /o "un.Settings and favourite names" SectionUnSettings
  ; The settings are each user's own: those of the user who uninstalls.
  SetShellVarContext current
  ${If} $APPDATA != ""
    Delete "$APPDATA\Velnor\Velnor.ini"
    Delete "$APPDATA\Velnor\Favourites.txt"
    RMDir "$APPDATA\Velnor"
  ${EndIf}
  !insertmacro UseScope $AllUsers
SectionEnd

!insertmacro MUI_UNFUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionUnProgram} "The programs, their shortcuts and their entry in Apps & features."
  !insertmacro MUI_DESCRIPTION_TEXT ${SectionUnSettings} "Also your Velnor.ini and Favourites.txt in %APPDATA%\Velnor, which are kept otherwise."
!insertmacro MUI_UNFUNCTION_DESCRIPTION_END

Function un.onInit
  ; The install is the machine's when the machine's Uninstall entry names this folder.
  StrCpy $AllUsers 0
  ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R0 == $INSTDIR
    StrCpy $AllUsers 1
    !insertmacro IsElevated
    ${If} $0 != 1
      MessageBox MB_ICONSTOP "Velnor is installed for every user of this computer: start its uninstaller as administrator to remove it." /SD IDOK
      SetErrorLevel ${ERROR_ELEVATION_REQUIRED}
      Quit
    ${EndIf}
  ${EndIf}
  !insertmacro UseScope $AllUsers
  !insertmacro HasOption "/REMOVESETTINGS"
  ${If} $0 == 1
    SectionSetFlags ${SectionUnSettings} ${SF_SELECTED}
  ${EndIf}
FunctionEnd
