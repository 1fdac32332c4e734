<tr><td class="spacer" colspan="4"></td></tr>
