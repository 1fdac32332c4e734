<tr><td class="spacer" colspan="30"></td></tr>
