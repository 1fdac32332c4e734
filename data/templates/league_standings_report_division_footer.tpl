<tr><td class="spacer" colspan="14"></td></tr>
