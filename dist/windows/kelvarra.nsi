; The Windows installer of Kelvarra (NSIS 3, makensis). scripts/windows.sh
; makes it from the game folder it has assembled:
;   makensis -DGAME_DIR=<game folder> -DLAUNCHER=<kelvarra-launcher.exe>
;            -DVERSION=<version> -DOUTFILE=<setup.exe> kelvarra.nsi
; It installs into Program Files: the game folder in "game", the launcher and
; the uninstaller beside it, and a Start-menu entry that starts the launcher
; (the launcher plays in a per-user copy under %LOCALAPPDATA%\Kelvarra, where
; the player's settings and saved game stay across updates and uninstalls).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "x64.nsh"

Name "Kelvarra"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Kelvarra"
InstallDirRegKey HKLM "Software\Kelvarra" "InstallDir"
BrandingText "Kelvarra ${VERSION}"
!ifdef ICON
Icon "${ICON}"
UninstallIcon "${ICON}"
!endif

!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvarra"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
FunctionEnd

Function un.onInit
  SetRegView 64
FunctionEnd

Section "Kelvarra"
  SetShellVarContext all
  ; An update replaces the installed game whole: what it no longer has goes.
  RMDir /r "$INSTDIR\game"
  SetOutPath "$INSTDIR\game"
  File /r "${GAME_DIR}\*.*"
  SetOutPath "$INSTDIR"
  File "${LAUNCHER}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Kelvarra.lnk" "$INSTDIR\kelvarra-launcher.exe" "" "$INSTDIR\game\Kelvarra.exe" 0

  WriteRegStr HKLM "Software\Kelvarra" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayName" "Kelvarra"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\game\Kelvarra.exe"
  WriteRegStr HKLM "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINST_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINST_KEY}" "NoRepair" 1
SectionEnd

; The players' own copies under %LOCALAPPDATA% are theirs: left in place.
Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Kelvarra.lnk"
  RMDir /r "$INSTDIR\game"
  Delete "$INSTDIR\kelvarra-launcher.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINST_KEY}"
  DeleteRegKey HKLM "Software\Kelvarra"
SectionEnd
