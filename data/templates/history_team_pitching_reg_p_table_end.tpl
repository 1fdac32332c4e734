<tr class="history_total"><td class="history_l" colspan="18">[%Count]</td></tr>
</table>
