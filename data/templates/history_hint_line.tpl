<p class="history_hint">[%HINT]</p>
