<p class="hnav">The manual joins the help pages in reading order.</p>
