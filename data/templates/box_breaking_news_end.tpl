<tr><td class="spacer" colspan="2"></td></tr>
</table>
