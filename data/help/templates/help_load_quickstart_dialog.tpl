<h2>Load quickstart dialog</h2>
<p>Start from a prepared world.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
