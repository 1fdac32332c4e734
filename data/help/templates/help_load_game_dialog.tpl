<h2>Load game dialog</h2>
<p>Open one of your saved worlds.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
