<tr class="line[%LINE]_l"><td class="half"><a href="[%LINK_HREF1]#">[%LINK_TITLE1]</a></td><td class="half"><a href="[%LINK_HREF2]#">[%LINK_TITLE2]</a></td></tr>
