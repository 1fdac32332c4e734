<tr><td class="spacer" colspan="3"></td></tr>
