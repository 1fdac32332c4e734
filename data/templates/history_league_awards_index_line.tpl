<p class="history_link"><a href="[%LINK]">[%TEXT]</a></p>
